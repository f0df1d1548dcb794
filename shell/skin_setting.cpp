/*
 * Decides which skin folder the game starts with and keeps that choice in the settings store. A
 * stored value counts only if the background picture is found through it; otherwise the default
 * skin below the program folder is used. StartSkinFolder merely picks the folder, while
 * ReadSkinSetting opens the skin and stores the default when it had to fall back.
 */
#include "shell/skin_setting.h"

#include "layout/program_folder.h"
#include "platform/files/file_names.h"
#include "platform/files/program_folder_location.h"
#include "platform/files/settings_store.h"
#include "platform/system/error.h"
#include "platform/system/path_text.h"

namespace padanka {
namespace {

// "/skins/Blue/" leads to "/skins/Blue/Form.bmp", but "/skins/Blue" leads to "BlueForm.bmp" in
// "/skins". An empty value would be looked up as a bare file name, so it is ruled out first.
bool NamesASkin(const QString& value) {
    // The folder is the value as it stands: without its closing separator it
    // names no skin.
    const std::filesystem::path form = TextPath(value + QString::fromUtf8(files::Background));
    return !value.isEmpty() && FileExistsNoCase(form.parent_path(), PathUtf8(form.filename()));
}

} // namespace

SettingsStore GameSettings() {
    return SettingsStore(QStringLiteral("Vorlak"), QStringLiteral("P2000"));
}

std::optional<std::filesystem::path> StoredSkinFolder(const SettingsStore& settings) {
    const std::optional<QString> value = settings.Read(SkinSettingName);
    if (value && NamesASkin(*value)) {
        return TextPath(*value);
    }
    return std::nullopt;
}

std::filesystem::path DefaultSkinDir(const std::filesystem::path& programDir) {
    return AsFolder(
        ResolveNoCase(programDir, std::filesystem::path(files::SkinsFolder) / files::DefaultSkin));
}

std::filesystem::path StartSkinFolder(const std::filesystem::path& executableDir,
                                      const std::filesystem::path& installedData) {
    if (std::optional<std::filesystem::path> stored = StoredSkinFolder(GameSettings())) {
        return *std::move(stored);
    }
    return DefaultSkinDir(LocateProgramFolder(executableDir, installedData).Folder);
}

// AsFolder supplies the closing separator; without it NamesASkin would reject the value at the
// next start.
void WriteSkinSetting(SettingsStore& settings, const std::filesystem::path& skinDir) {
    settings.WriteString(SkinSettingName, PathText(AsFolder(skinDir)));
}

SkinSettingResult ReadSkinSetting(SettingsStore& settings, const std::filesystem::path& programDir,
                                  const SkinOpener& open) {
    std::string skinFailure;
    if (const std::optional<std::filesystem::path> stored = StoredSkinFolder(settings)) {
        // A skin that lacks a picture would end every start, or fail mid-game
        // at the first digit that needs it: the default skin takes its place.
        try {
            // A usable stored skin returns here with both failure texts empty and the store
            // untouched.
            return {open(*stored), {}, {}};
        } catch (const PlatformError& error) {
            skinFailure = "Uložený skin nelze použít, hra použije výchozí skin " +
                          std::string(files::DefaultSkin) + ". " + error.what();
        }
    }
    // Outside any try: when the default skin fails too, there is nothing left to show and the
    // exception goes to the caller.
    Skin skin = open(DefaultSkinDir(programDir));
    std::string writeFailure;
    try {
        // Written only after the skin has opened, so a default that failed is never stored. A
        // failed write still returns the skin.
        WriteSkinSetting(settings, skin.Folder());
    } catch (const PlatformError& error) {
        writeFailure = error.what();
    }
    return {std::move(skin), std::move(skinFailure), std::move(writeFailure)};
}

} // namespace padanka
