#pragma once

#include <filesystem>
#include <functional>
#include <memory>

namespace padanka {

// Wakes the game when a pad may have sent something, for SDL to read. Where
// the system gives a handle on the pad's device node, the game is woken only
// when the pad sends (a pad at rest sends nothing), so nothing wakes it while
// the pad is idle and a press is read at once; a node that can no longer be
// read (the pad was unplugged) is no longer watched, and is told one last time
// so that its removal is read. Elsewhere SDL is asked on a short timer while a
// pad is in use.
class DeviceNodeWatch {
public:
    DeviceNodeWatch(const std::filesystem::path& node, std::function<void()> news);
    ~DeviceNodeWatch();
    DeviceNodeWatch(const DeviceNodeWatch&) = delete;
    DeviceNodeWatch& operator=(const DeviceNodeWatch&) = delete;

    bool Watching() const;

private:
    // Each system's own way of being woken.
    class SystemWatch;
    std::unique_ptr<SystemWatch> watch_;
};

} // namespace padanka
