/*
 * Reads and writes named settings under one organisation and application. A write goes through a
 * QSettings made for that call and is synced at once, so a failure reaches the caller as
 * PlatformError.
 */
#include "platform/files/settings_store.h"

#include "platform/files/stored_setting.h"
#include "platform/system/czech_reason.h"
#include "platform/system/error.h"
#include "platform/system/path_text.h"

#include <QSettings>

namespace padanka {

SettingsStore::SettingsStore(QString organisation, QString application)
    : organisation_(std::move(organisation)), application_(std::move(application)) {}

std::optional<QString> SettingsStore::Read(const QString& name) const {
    return StoredSetting(organisation_, application_, name);
}

void SettingsStore::WriteString(const QString& name, const QString& value) {
    QSettings settings(organisation_, application_);
    settings.setValue(name, value);
    // setValue only changes the value in memory; status can tell of a failed write only after
    // sync.
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        const std::filesystem::path file = TextPath(settings.fileName());
        // The reason found from the file wins; the text for a damaged file is only a fallback.
        std::string reason = CzechWriteFailure(file);
        if (reason.empty() && settings.status() == QSettings::FormatError) {
            reason = "soubor nastavení je poškozený";
        }
        throw PlatformError("Nelze uložit nastavení \"" + name.toStdString() + "\" do", file,
                            reason);
    }
}

} // namespace padanka
