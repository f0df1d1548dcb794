#include "platform/input/device_node_watch.h"

#include <QTimer>

namespace padanka {
namespace {

// About a frame: a press is read as soon as the next paint could show it.
constexpr int ReadEveryMs = 16;

} // namespace

DeviceNodeWatch::DeviceNodeWatch(const std::filesystem::path&, std::function<void()> news)
    : news_(std::move(news)) {
    auto timer = std::make_unique<QTimer>();
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer.get(), &QTimer::timeout, [this] { Read(); });
    timer->start(ReadEveryMs);
    waker_ = std::move(timer);
    watching_ = true;
}

DeviceNodeWatch::~DeviceNodeWatch() = default;

bool DeviceNodeWatch::Watching() const {
    return watching_;
}

// What is told may end this watch (the pad's removal is read), so nothing of
// it is touched after the telling.
void DeviceNodeWatch::Read() {
    const std::function<void()> news = news_;
    news();
}

} // namespace padanka
