#include "platform/input/input_folder_watch.h"

#include "platform/system/owned_handle_unix.h"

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

// The kernel tells of the folder's changes through inotify. Where the folder
// does not exist (a machine that has never had an input device) its parent is
// watched until the folder appears. Without inotify nothing is told.
class InputFolderWatch::SystemWatch {
public:
    SystemWatch(std::filesystem::path folder, std::function<void()> changed)
        : folder_(std::move(folder)), changed_(std::move(changed)),
          inotify_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (!inotify_.Valid()) {
            return;
        }
        Watch();
        notifier_ = std::make_unique<QSocketNotifier>(inotify_.Get(), QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { Read(); });
    }

private:
    void Watch();
    void Read();

    std::filesystem::path folder_;
    std::function<void()> changed_;
    OwnedHandle inotify_;
    int watch_ = -1;
    bool watchingParent_ = false;
    // Goes before the handle closes.
    std::unique_ptr<QSocketNotifier> notifier_;
};

// The folder itself when it is there, else its parent.
void InputFolderWatch::SystemWatch::Watch() {
    if (watch_ >= 0) {
        inotify_rm_watch(inotify_.Get(), watch_);
    }
    watch_ = inotify_add_watch(inotify_.Get(), folder_.c_str(), FolderEvents);
    watchingParent_ = watch_ < 0;
    if (!watchingParent_) {
        return;
    }
    watch_ = inotify_add_watch(inotify_.Get(), folder_.parent_path().c_str(), ParentEvents);
    // The folder may have appeared before its parent was watched.
    const int folderWatch = inotify_add_watch(inotify_.Get(), folder_.c_str(), FolderEvents);
    if (folderWatch >= 0) {
        if (watch_ >= 0) {
            inotify_rm_watch(inotify_.Get(), watch_);
        }
        watch_ = folderWatch;
        watchingParent_ = false;
    }
}

void InputFolderWatch::SystemWatch::Read() {
    alignas(inotify_event) std::array<char, 4096> buffer;
    bool changed = false;
    bool watchAgain = false;
    for (ssize_t length; (length = read(inotify_.Get(), buffer.data(), buffer.size())) > 0;) {
        for (ssize_t at = 0; at < length;) {
            inotify_event event;
            std::memcpy(&event, buffer.data() + at, sizeof(event));
            const char* name = buffer.data() + at + sizeof(event);
            at += ssize_t(sizeof(event) + event.len);
            if (event.wd != watch_) {
                continue;
            }
            if (watchingParent_) {
                watchAgain = watchAgain || (event.len > 0 && folder_.filename() == name);
            } else {
                changed = true;
                watchAgain =
                    watchAgain || (event.mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)) != 0;
            }
        }
    }
    if (watchAgain) {
        Watch();
        changed = changed || !watchingParent_;
    }
    if (changed) {
        changed_();
    }
}

InputFolderWatch::InputFolderWatch(std::filesystem::path folder, std::function<void()> changed)
    : watch_(std::make_unique<SystemWatch>(std::move(folder), std::move(changed))) {}

InputFolderWatch::~InputFolderWatch() = default;

} // namespace padanka
