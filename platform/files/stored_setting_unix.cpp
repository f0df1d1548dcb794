#include "platform/files/stored_setting.h"

#include <QSettings>

namespace padanka {

// QSettings looks in the player's file and then in the desktop's files for all
// users (/etc/xdg).
std::optional<QString> StoredSetting(const QString& organisation, const QString& application,
                                     const QString& name) {
    const QSettings settings(organisation, application);
    if (!settings.contains(name)) {
        return std::nullopt;
    }
    return settings.value(name).toString();
}

} // namespace padanka
