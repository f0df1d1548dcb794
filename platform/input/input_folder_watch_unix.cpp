/*
 * A single inotify descriptor keeps one watch, on the folder or, while that is missing, on its
 * parent; watch_ and watchingParent_ say which. The notifier calls Read when events wait. Read
 * empties the queue first, then lets Watch move the watch if need be, and calls changed_ at most
 * once however many events there were.
 */
#include "platform/input/input_folder_watch.h"

#include <QSocketNotifier>
#include <array>
#include <cstring>
#include <sys/inotify.h>
#include <unistd.h>

namespace padanka {
namespace {

// Only what the kernel and the device manager do to device nodes; reading and
// writing a device (every key press and mouse move) is not told.
constexpr std::uint32_t FolderEvents = IN_CREATE | IN_DELETE | IN_ATTRIB | IN_MOVED_TO |
                                       IN_MOVED_FROM | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
constexpr std::uint32_t ParentEvents = IN_CREATE | IN_MOVED_TO | IN_ONLYDIR;

} // namespace

InputFolderWatch::InputFolderWatch(std::filesystem::path folder, std::function<void()> changed)
    : folder_(std::move(folder)), changed_(std::move(changed)) {
    inotify_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (inotify_ < 0) {
        return;
    }
    Watch();
    auto notifier = std::make_unique<QSocketNotifier>(inotify_, QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, [this] { Read(); });
    waker_ = std::move(notifier);
}

InputFolderWatch::~InputFolderWatch() {
    // The notifier goes before the descriptor it listens on is closed.
    waker_.reset();
    if (inotify_ >= 0) {
        close(inotify_);
    }
}

// The folder itself when it is there, else its parent.
void InputFolderWatch::Watch() {
    if (watch_ >= 0) {
        // The kernel queues a last event for the removed watch; Read skips it by its number.
        inotify_rm_watch(inotify_, watch_);
    }
    watch_ = inotify_add_watch(inotify_, folder_.c_str(), FolderEvents);
    watchingParent_ = watch_ < 0;
    if (!watchingParent_) {
        return;
    }
    watch_ = inotify_add_watch(inotify_, folder_.parent_path().c_str(), ParentEvents);
    // The folder may have appeared before its parent was watched.
    const int folderWatch = inotify_add_watch(inotify_, folder_.c_str(), FolderEvents);
    if (folderWatch >= 0) {
        if (watch_ >= 0) {
            inotify_rm_watch(inotify_, watch_);
        }
        watch_ = folderWatch;
        watchingParent_ = false;
    }
}

void InputFolderWatch::Read() {
    alignas(inotify_event) std::array<char, 4096> buffer;
    bool changed = false;
    bool watchAgain = false;
    for (ssize_t length; (length = read(inotify_, buffer.data(), buffer.size())) > 0;) {
        for (ssize_t at = 0; at < length;) {
            inotify_event event;
            std::memcpy(&event, buffer.data() + at, sizeof(event));
            const char* name = buffer.data() + at + sizeof(event);
            // event.len counts the name with its padding, so this lands on the next event.
            at += ssize_t(sizeof(event) + event.len);
            if (event.wd != watch_) {
                continue;
            }
            if (watchingParent_) {
                // For /dev/input only the name "input" in /dev counts.
                watchAgain = watchAgain || (event.len > 0 && folder_.filename() == name);
            } else {
                changed = true;
                // IN_IGNORED comes unasked once the kernel has dropped the watch.
                watchAgain =
                    watchAgain || (event.mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)) != 0;
            }
        }
    }
    if (watchAgain) {
        Watch();
        // A folder that has just appeared may already hold devices whose arrival was never told,
        // so finding it counts as a change.
        changed = changed || !watchingParent_;
    }
    if (changed) {
        changed_();
    }
}

} // namespace padanka
