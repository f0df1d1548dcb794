#include "platform/input/device_node_watch.h"

#include "platform/system/owned_handle_unix.h"

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace padanka {

// A handle of the game's own on the pad's device node, emptied at each wake:
// the kernel reports only changes, and SDL reads them from its own handle.
class DeviceNodeWatch::SystemWatch {
public:
    SystemWatch(const std::filesystem::path& node, std::function<void()> news)
        : news_(std::move(news)), device_(open(node.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
        if (!device_.Valid()) {
            return;
        }
        notifier_ = std::make_unique<QSocketNotifier>(device_.Get(), QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { Read(); });
        watching_ = true;
    }
    bool Watching() const { return watching_; }

private:
    void Read();

    std::function<void()> news_;
    OwnedHandle device_;
    // Goes before the handle closes.
    std::unique_ptr<QSocketNotifier> notifier_;
    bool watching_ = false;
};

// What is told may end this watch (the pad's removal is read), so nothing of
// it is touched after the telling.
void DeviceNodeWatch::SystemWatch::Read() {
    std::array<char, 1024> discarded;
    ssize_t length;
    while ((length = read(device_.Get(), discarded.data(), discarded.size())) > 0 ||
           (length < 0 && errno == EINTR)) {
    }
    if (length == 0 || errno != EAGAIN) {
        notifier_->setEnabled(false);
        watching_ = false;
    }
    const std::function<void()> news = news_;
    news();
}

DeviceNodeWatch::DeviceNodeWatch(const std::filesystem::path& node, std::function<void()> news)
    : watch_(std::make_unique<SystemWatch>(node, std::move(news))) {}

DeviceNodeWatch::~DeviceNodeWatch() = default;

bool DeviceNodeWatch::Watching() const {
    return watch_->Watching();
}

} // namespace padanka
