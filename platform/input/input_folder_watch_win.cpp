#include "platform/input/input_folder_watch.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <windows.h>

namespace padanka {

// Windows has no folder of devices: it tells every top-level window when
// devices come or go (WM_DEVICECHANGE), so the game's own windows hear of a
// pad plugged in.
class InputFolderWatch::SystemWatch final : public QAbstractNativeEventFilter {
public:
    explicit SystemWatch(std::function<void()> changed) : changed_(std::move(changed)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~SystemWatch() override {
        if (QCoreApplication::instance() != nullptr) {
            QCoreApplication::instance()->removeNativeEventFilter(this);
        }
    }
    SystemWatch(const SystemWatch&) = delete;
    SystemWatch& operator=(const SystemWatch&) = delete;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type == "windows_generic_MSG" &&
            static_cast<const MSG*>(message)->message == WM_DEVICECHANGE) {
            changed_();
        }
        return false;
    }

private:
    std::function<void()> changed_;
};

InputFolderWatch::InputFolderWatch(std::filesystem::path, std::function<void()> changed)
    : watch_(std::make_unique<SystemWatch>(std::move(changed))) {}

InputFolderWatch::~InputFolderWatch() = default;

} // namespace padanka
