#pragma once

#include <QString>
#include <optional>

namespace padanka {

// The game's one per-user settings key; failing writes throw PlatformError
// naming the settings file and the value.
class SettingsStore {
public:
    SettingsStore(QString organisation, QString application);

    // The stored value; none when it is not stored.
    std::optional<QString> Read(const QString& name) const;
    void WriteString(const QString& name, const QString& value);

private:
    QString organisation_;
    QString application_;
};

} // namespace padanka
