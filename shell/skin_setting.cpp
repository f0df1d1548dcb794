#include "shell/skin_setting.h"

#include "layout/program_folder.h"
#include "platform/error.h"
#include "platform/file_names.h"
#include "platform/settings_store.h"
#include "shell/skin_files.h"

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
    SkinSettingResult result;
    const QString value = settings.ReadString(SkinSettingName);
    bool useDefault = !settings.Contains(SkinSettingName) || !NamesASkin(value);
    if (!useDefault) {
        // A skin that lacks a picture would end every start, or fail mid-game
        // at the first digit that needs it: the default skin takes its place.
        try {
            CheckSkinFolder(AsFolder(value.toStdString()));
        } catch (const PlatformError& error) {
            result.SkinFailure = "Uložený skin nelze použít, hra použije výchozí skin " +
                                 std::string(files::DefaultSkin) + ". " + error.what();
            useDefault = true;
        }
    }
    if (!useDefault) {
        result.SkinDir = AsFolder(value.toStdString());
        return result;
    }
    result.SkinDir = DefaultSkinDir(programDir);
    CheckSkinFolder(result.SkinDir);
    try {
        WriteSkinSetting(settings, result.SkinDir);
    } catch (const PlatformError& error) {
        result.WriteFailure = error.what();
    }
    return result;
}

} // namespace padanka
