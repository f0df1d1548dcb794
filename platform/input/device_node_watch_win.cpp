#include "platform/input/device_node_watch.h"

#include <QTimer>

namespace padanka {

// Windows gives no handle that wakes on a pad's input: SDL is asked on a timer
// of about a frame, so a press is read as soon as the next paint could show it.
class DeviceNodeWatch::SystemWatch {
public:
    explicit SystemWatch(std::function<void()> news) : news_(std::move(news)) {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Read(); });
        timer_.start(ReadEveryMs);
    }

private:
    static constexpr int ReadEveryMs = 16;

    // What is told may end this watch (the pad's removal is read), so nothing
    // of it is touched after the telling.
    void Read() {
        const std::function<void()> news = news_;
        news();
    }

    std::function<void()> news_;
    QTimer timer_;
};

DeviceNodeWatch::DeviceNodeWatch(const std::filesystem::path&, std::function<void()> news)
    : watch_(std::make_unique<SystemWatch>(std::move(news))) {}

DeviceNodeWatch::~DeviceNodeWatch() = default;

// The timer runs for as long as the watch lives.
bool DeviceNodeWatch::Watching() const {
    return true;
}

} // namespace padanka
