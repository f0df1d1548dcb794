#pragma once

namespace padanka {

// A square of a play grid. Whether it is occupied is whether it is shown; there
// is no other record of occupancy.
class Cell {
public:
    virtual ~Cell() = default;
    virtual bool IsShown() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

// A cell that is nothing but its flag: for grids that have no window.
class FlagCell final : public Cell {
public:
    bool IsShown() const override { return shown_; }
    void Show() override { shown_ = true; }
    void Hide() override { shown_ = false; }

private:
    bool shown_ = false;
};

} // namespace padanka
