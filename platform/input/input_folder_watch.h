#pragma once

#include <filesystem>
#include <functional>
#include <memory>

namespace padanka {

// Tells when the input devices change: a device comes, goes, or gets other
// permissions (as the system makes a new pad readable for the player). The
// system tells it, so nothing wakes the game while no device changes. Where
// the system lists its devices in a folder, that folder is watched; where it
// cannot tell, nothing is told.
class InputFolderWatch {
public:
    InputFolderWatch(std::filesystem::path folder, std::function<void()> changed);
    ~InputFolderWatch();
    InputFolderWatch(const InputFolderWatch&) = delete;
    InputFolderWatch& operator=(const InputFolderWatch&) = delete;

private:
    // Each system's own way of hearing of a change.
    class SystemWatch;
    std::unique_ptr<SystemWatch> watch_;
};

} // namespace padanka
