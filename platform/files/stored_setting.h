#pragma once

#include <QString>
#include <optional>

namespace padanka {

// The stored value as the player's settings have it, else as an older
// installation left it for all users; none when neither has it.
std::optional<QString> StoredSetting(const QString& organisation, const QString& application,
                                     const QString& name);

} // namespace padanka
