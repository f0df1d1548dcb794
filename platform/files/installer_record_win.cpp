#include "platform/files/installer_record.h"

#include "platform/system/path_text.h"

#include <QDir>
#include <QSettings>

namespace padanka {

// The installer records its folder as the default value of its key, for all
// users or for the one who installed. It is a 32-bit program, so a 64-bit
// Windows keeps its key in the 32-bit view of the registry.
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
