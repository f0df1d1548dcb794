/*
 * Watches a device node with a QSocketNotifier on a handle of its own; each wake empties the node
 * and then calls news_. When the node cannot be opened, there is no notifier and Watching stays
 * false.
 */
#include "platform/input/device_node_watch.h"

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace padanka {

DeviceNodeWatch::DeviceNodeWatch(const std::filesystem::path& node, std::function<void()> news)
    : news_(std::move(news)) {
    device_ = open(node.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (device_ < 0) {
        return;
    }
    auto notifier = std::make_unique<QSocketNotifier>(device_, QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, [this] { Read(); });
    waker_ = std::move(notifier);
    watching_ = true;
}

DeviceNodeWatch::~DeviceNodeWatch() {
    // The notifier must go before the descriptor it watches is closed.
    waker_.reset();
    if (device_ >= 0) {
        close(device_);
    }
}

bool DeviceNodeWatch::Watching() const {
    return watching_;
}

// What is told may end this watch (the pad's removal is read), so nothing of
// it is touched after the telling.
void DeviceNodeWatch::Read() {
    std::array<char, 1024> discarded;
    ssize_t length;
    // Unread input would make the notifier fire again, so the node is drained until it has no
    // more.
    while ((length = read(device_, discarded.data(), discarded.size())) > 0 ||
           (length < 0 && errno == EINTR)) {
    }
    // errno counts only after a negative length; 0 means the end of the node.
    if (length == 0 || errno != EAGAIN) {
        static_cast<QSocketNotifier*>(waker_.get())->setEnabled(false);
        watching_ = false;
    }
    // A copy, because the call may destroy this object and news_ with it.
    const std::function<void()> news = news_;
    news();
}

} // namespace padanka
