#include "platform/files/stored_setting.h"

#include <QSettings>

namespace padanka {

// The player's key under HKEY_CURRENT_USER first; QSettings then looks under
// HKEY_LOCAL_MACHINE, where older installations kept the value for everyone.
// The old game was a 32-bit program, whose HKEY_LOCAL_MACHINE key a 64-bit
// Windows keeps apart: that view is read last.
std::optional<QString> StoredSetting(const QString& organisation, const QString& application,
                                     const QString& name) {
    const QSettings settings(organisation, application);
    if (settings.contains(name)) {
        return settings.value(name).toString();
    }
    const QSettings older(
        QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\%1\\%2").arg(organisation, application),
        QSettings::Registry32Format);
    if (older.contains(name)) {
        return older.value(name).toString();
    }
    return std::nullopt;
}

} // namespace padanka
