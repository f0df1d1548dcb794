#include "shell/skin_setting.h"

#include "layout/program_folder.h"
#include "platform/files/file_names.h"
#include "platform/files/settings_store.h"
#include "platform/system/error.h"

namespace padanka {
namespace {

bool NamesASkin(const QString& value) {
    const std::filesystem::path form = value.toStdString() + std::string(files::Background);
    return !value.isEmpty() && FileExistsNoCase(form.parent_path(), form.filename().string());
}

} // namespace

std::filesystem::path DefaultSkinDir(const std::filesystem::path& programDir) {
    return AsFolder(
        ResolveNoCase(programDir, std::filesystem::path(files::SkinsFolder) / files::DefaultSkin));
}

void WriteSkinSetting(SettingsStore& settings, const std::filesystem::path& skinDir) {
    settings.WriteString(SkinSettingName, QString::fromStdString(AsFolder(skinDir).string()));
}

SkinSettingResult ReadSkinSetting(SettingsStore& settings,
                                  const std::filesystem::path& programDir) {
    const QString value = settings.ReadString(SkinSettingName);
    std::string skinFailure;
    if (settings.Contains(SkinSettingName) && NamesASkin(value)) {
        // A skin that lacks a picture would end every start, or fail mid-game
        // at the first digit that needs it: the default skin takes its place.
        try {
            return {Skin::Open(value.toStdString()), {}, {}};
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
