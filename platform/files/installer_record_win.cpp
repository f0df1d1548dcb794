#include "platform/files/installer_record.h"

#include "platform/system/path_text.h"

#include <QDir>
#include <QSettings>

namespace padanka {

// The installer records its folder as the default value of its key, for all
// users or for the one who installed. The 64-bit installer writes the native
// view of the registry; a 32-bit NSIS build would write the 32-bit one, so both
// are read.
bool InstalledHereByInstaller(const std::filesystem::path& executableDir) {
    const QString here = QDir::cleanPath(PathText(executableDir));
    for (const char* root : {"HKEY_LOCAL_MACHINE", "HKEY_CURRENT_USER"}) {
        for (const QSettings::Format view :
             {QSettings::Registry32Format, QSettings::Registry64Format}) {
            const QSettings key(QStringLiteral("%1\\Software\\Vorlak\\Padanka 2000").arg(root),
                                view);
            const QString recorded = key.value(QStringLiteral("Default")).toString();
            if (!recorded.isEmpty() && QDir::cleanPath(QDir::fromNativeSeparators(recorded))
                                               .compare(here, Qt::CaseInsensitive) == 0) {
                return true;
            }
        }
    }
    return false;
}

} // namespace padanka
