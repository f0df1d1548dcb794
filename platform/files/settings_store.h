#pragma once

#include <QString>

namespace padanka {

// The game's one per-user settings key; failing writes throw PlatformError
// naming the settings file and the value.
class SettingsStore {
public:
    SettingsStore(QString organisation, QString application);

    bool Contains(const QString& name) const;
    QString ReadString(const QString& name) const;
    void WriteString(const QString& name, const QString& value);

private:
    QString organisation_;
    QString application_;
};

} // namespace padanka
