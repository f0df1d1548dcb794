#include "shell/skin_setting.h"

#include "layout/program_folder.h"
#include "platform/files/file_names.h"
#include "platform/files/settings_store.h"
#include "platform/system/error.h"
#include "platform/system/path_text.h"

namespace padanka {
namespace {

bool NamesASkin(const QString& value) {
    // The folder is the value as it stands: without its closing separator it
    // names no skin.
    const std::filesystem::path form = TextPath(value + QString::fromUtf8(files::Background));
    return !value.isEmpty() && FileExistsNoCase(form.parent_path(), PathUtf8(form.filename()));
}

} // namespace

std::filesystem::path DefaultSkinDir(const std::filesystem::path& programDir) {
    return AsFolder(
        ResolveNoCase(programDir, std::filesystem::path(files::SkinsFolder) / files::DefaultSkin));
}

void WriteSkinSetting(SettingsStore& settings, const std::filesystem::path& skinDir) {
    settings.WriteString(SkinSettingName, PathText(AsFolder(skinDir)));
}

SkinSettingResult ReadSkinSetting(SettingsStore& settings,
                                  const std::filesystem::path& programDir) {
    const QString value = settings.ReadString(SkinSettingName);
    std::string skinFailure;
    if (settings.Contains(SkinSettingName) && NamesASkin(value)) {
        // A skin that lacks a picture would end every start, or fail mid-game
        // at the first digit that needs it: the default skin takes its place.
        try {
            return {Skin::Open(TextPath(value)), {}, {}};
        } catch (const PlatformError& error) {
            skinFailure = "Uložený skin nelze použít, hra použije výchozí skin " +
                          std::string(files::DefaultSkin) + ". " + error.what();
        }
    }
    Skin skin = Skin::Open(DefaultSkinDir(programDir));
    std::string writeFailure;
    try {
        WriteSkinSetting(settings, skin.Folder());
    } catch (const PlatformError& error) {
        writeFailure = error.what();
    }
    return {std::move(skin), std::move(skinFailure), std::move(writeFailure)};
}

} // namespace padanka
