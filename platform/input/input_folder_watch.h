#pragma once

#include <QObject>
#include <filesystem>
#include <functional>
#include <memory>

namespace padanka {

// Tells when the input devices change: a device node appears in the input
// folder, goes, or gets other permissions (as the system makes a new pad
// readable for the player). The kernel tells it through inotify, so nothing
// wakes the game while no device changes. Where the folder does not exist (a
// machine that has never had an input device) its parent is watched until the
// folder appears. Without inotify nothing is told. On Windows, which has no
// such folder, the system's notice of changed devices to the game's windows
// is told.
class InputFolderWatch {
public:
    InputFolderWatch(std::filesystem::path folder, std::function<void()> changed);
    ~InputFolderWatch();
    InputFolderWatch(const InputFolderWatch&) = delete;
    InputFolderWatch& operator=(const InputFolderWatch&) = delete;

private:
    void Watch();
    void Read();

    std::filesystem::path folder_;
    std::function<void()> changed_;
    int inotify_ = -1;
    int watch_ = -1;
    bool watchingParent_ = false;
    // What wakes the game when the system tells of a change.
    std::unique_ptr<QObject> waker_;
};

} // namespace padanka
