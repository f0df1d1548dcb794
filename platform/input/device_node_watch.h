#pragma once

#include <QObject>
#include <filesystem>
#include <functional>
#include <memory>

namespace padanka {

// Wakes the game when a pad has sent something: a handle of its own on the
// pad's device node, emptied at each wake, tells that SDL has input to read.
// A pad at rest sends nothing (the kernel reports only changes), so nothing
// wakes the game while the pad is idle, and a press is read at once, with no
// polling timer's delay. A node that can no longer be read (the pad was
// unplugged) is no longer watched, and is told one last time so that its
// removal is read. Windows gives no such handle: there SDL is asked on a short
// timer while a pad is in use.
class DeviceNodeWatch {
public:
    DeviceNodeWatch(const std::filesystem::path& node, std::function<void()> news);
    ~DeviceNodeWatch();
    DeviceNodeWatch(const DeviceNodeWatch&) = delete;
    DeviceNodeWatch& operator=(const DeviceNodeWatch&) = delete;

    bool Watching() const;

private:
    void Read();

    std::function<void()> news_;
    int device_ = -1;
    // What wakes the game when the pad may have news.
    std::unique_ptr<QObject> waker_;
    bool watching_ = false;
};

} // namespace padanka
