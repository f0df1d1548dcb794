#include "platform/files/stored_setting.h"

#include <QSettings>

namespace padanka {
namespace {

struct OlderKey {
    const char* Root;
    QSettings::Format View;
};

// Older installations kept the value for everyone under HKEY_LOCAL_MACHINE.
// The old game was a 32-bit program, whose key a 64-bit Windows keeps apart.
// Where it ran without administrator rights, Windows put what it wrote there
// in the player's VirtualStore instead, the 32-bit program's part too.
constexpr OlderKey OlderKeys[] = {
    {"HKEY_LOCAL_MACHINE\\Software", QSettings::Registry32Format},
    {"HKEY_CURRENT_USER\\Software\\Classes\\VirtualStore\\Machine\\Software",
     QSettings::Registry64Format},
    {"HKEY_CURRENT_USER\\Software\\Classes\\VirtualStore\\Machine\\Software\\WOW6432Node",
     QSettings::Registry64Format},
};

} // namespace

// The player's key under HKEY_CURRENT_USER first; QSettings then looks under
// HKEY_LOCAL_MACHINE's native view, and the older keys come last.
std::optional<QString> StoredSetting(const QString& organisation, const QString& application,
                                     const QString& name) {
    const QSettings settings(organisation, application);
    if (settings.contains(name)) {
        return settings.value(name).toString();
    }
    for (const OlderKey& key : OlderKeys) {
        const QSettings older(
            QStringLiteral("%1\\%2\\%3").arg(QLatin1String(key.Root), organisation, application),
            key.View);
        if (older.contains(name)) {
            return older.value(name).toString();
        }
    }
    return std::nullopt;
}

} // namespace padanka
