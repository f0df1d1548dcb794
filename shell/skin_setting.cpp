#include "shell/skin_setting.h"

#include "platform/error.h"
#include "platform/file_names.h"
#include "platform/settings_store.h"

namespace padanka {
namespace {

bool NamesASkin(const QString& value) {
    const std::filesystem::path form = value.toStdString() + "Form.bmp";
    return !value.isEmpty() && FileExistsNoCase(form.parent_path(), form.filename().string());
}

} // namespace

std::filesystem::path DefaultSkinDir(const std::filesystem::path& programDir) {
    return AsFolder(
        ResolveNoCase(programDir, std::filesystem::path("skins") / "SpacePadanka 2001"));
}

void WriteSkinSetting(SettingsStore& settings, const std::filesystem::path& skinDir) {
    settings.WriteString(SkinSettingName, QString::fromStdString(AsFolder(skinDir).string()));
}

SkinSettingResult ReadSkinSetting(SettingsStore& settings,
                                  const std::filesystem::path& programDir) {
    SkinSettingResult result;
    QString value = settings.ReadString(SkinSettingName);
    if (!settings.Contains(SkinSettingName) || !NamesASkin(value)) {
        result.skinDir = DefaultSkinDir(programDir);
        value = QString::fromStdString(result.skinDir.string());
        try {
            WriteSkinSetting(settings, result.skinDir);
        } catch (const PlatformError& error) {
            result.writeFailure = error.what();
        }
    }
    result.skinDir = AsFolder(value.toStdString());
    return result;
}

} // namespace padanka
