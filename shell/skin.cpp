#include "shell/skin.h"

#include "layout/program_folder.h"
#include "platform/files/file_names.h"
#include "platform/pictures/bitmap.h"

namespace padanka {

static_assert(files::SkinPictures[0] == files::Background &&
              files::SkinPictures[1] == files::OptionsButton &&
              files::SkinPictures[2] == files::PreviewBackground &&
              files::SkinPictures[3] == files::Cube && files::SkinPictures[4] == "0.bmp");

Skin Skin::Open(const std::filesystem::path& folder) {
    Skin skin;
    skin.folder_ = AsFolder(folder);
    for (std::size_t i = 0; i < files::SkinPictures.size(); ++i) {
        skin.pictures_[i] = FindNoCase(skin.folder_, files::SkinPictures[i]);
        LoadBitmap(skin.pictures_[i]);
    }
    return skin;
}

} // namespace padanka
