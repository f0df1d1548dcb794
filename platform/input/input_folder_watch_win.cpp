/*
 * A filter on the application's native messages calls changed_ whenever a device change is
 * announced; the folder is only stored, and Watch and Read have nothing to do here.
 */
#include "platform/input/input_folder_watch.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <windows.h>

namespace padanka {
namespace {

// Windows tells every top-level window when devices come or go
// (WM_DEVICECHANGE), so the game's own windows hear of a pad plugged in.
class DeviceChangeFilter final : public QObject, public QAbstractNativeEventFilter {
public:
    explicit DeviceChangeFilter(std::function<void()> changed) : changed_(std::move(changed)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~DeviceChangeFilter() override {
        // The application may already be gone when the filter is destroyed.
        if (QCoreApplication::instance() != nullptr) {
            QCoreApplication::instance()->removeNativeEventFilter(this);
        }
    }
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        // message points to a MSG only for this type, so the type is checked first.
        if (type == "windows_generic_MSG" &&
            static_cast<const MSG*>(message)->message == WM_DEVICECHANGE) {
            changed_();
        }
        // False lets the message go on to its window.
        return false;
    }

private:
    std::function<void()> changed_;
};

} // namespace

InputFolderWatch::InputFolderWatch(std::filesystem::path folder, std::function<void()> changed)
    : folder_(std::move(folder)), changed_(std::move(changed)),
      waker_(std::make_unique<DeviceChangeFilter>([this] { changed_(); })) {}

InputFolderWatch::~InputFolderWatch() = default;

void InputFolderWatch::Watch() {}

void InputFolderWatch::Read() {}

} // namespace padanka
