#pragma once

#include "shell/skin.h"

#include <filesystem>
#include <optional>
#include <string>

namespace padanka {

class SettingsStore;

inline constexpr const char* SkinSettingName = "Skin";

// The store that keeps the chosen skin.
SettingsStore GameSettings();

// The default skin folder below the program folder.
std::filesystem::path DefaultSkinDir(const std::filesystem::path& programDir);

struct SkinSettingResult {
    Skin Chosen;
    std::string SkinFailure;  // which picture made the stored skin unusable; empty when none
    std::string WriteFailure; // why the repair could not be stored; empty when it was
};

// The stored skin folder when it names one: a folder that has "Form.bmp". The
// value is used as a prefix, so one without a trailing separator names none.
std::optional<std::filesystem::path> StoredSkinFolder(const SettingsStore& settings);

// The folder the start opens first, found as ReadSkinSetting finds it: the
// stored one when it names a skin, else the default skin of the program folder
// that lies at installedData from the executable's folder, or beside it (see
// LocateProgramFolder).
std::filesystem::path StartSkinFolder(const std::filesystem::path& executableDir,
                                      const std::filesystem::path& installedData);

// The stored skin folder, repaired first: a missing value, or one whose folder
// has no "Form.bmp", is replaced by the default skin folder silently. The value
// is used as a prefix, so one without a trailing separator fails the test too.
// A folder that has "Form.bmp" but lacks or cannot read another picture is
// replaced as well, and SkinFailure names the picture. A store that cannot be
// written does not stop the start: the default folder is used. Throws
// PlatformError naming the picture when the default skin itself is incomplete.
// Skins are opened by open.
SkinSettingResult ReadSkinSetting(SettingsStore& settings, const std::filesystem::path& programDir,
                                  const SkinOpener& open = Skin::Open);

// Stores a skin folder, with its trailing separator.
void WriteSkinSetting(SettingsStore& settings, const std::filesystem::path& skinDir);

} // namespace padanka
