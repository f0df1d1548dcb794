#include "shell/skin.h"

#include "layout/program_folder.h"
#include "platform/files/file_names.h"
#include "platform/pictures/bitmap.h"

#include <stdexcept>
#include <string>

namespace padanka {
namespace {

static_assert(files::SkinPictures[0] == files::Background &&
              files::SkinPictures[1] == files::OptionsButton &&
              files::SkinPictures[2] == files::PreviewBackground &&
              files::SkinPictures[3] == files::Cube && files::SkinPictures[4] == "0.bmp");

// The background and the options button are drawn without their key colour.
bool Keyed(std::size_t index) {
    return index <= 1;
}

QImage Decode(const std::filesystem::path& file, std::size_t index) {
    QImage picture = LoadBitmap(file);
    return Keyed(index) ? WithKeyColourRemoved(std::move(picture)) : picture;
}

} // namespace

Skin Skin::Open(const std::filesystem::path& folder) {
    Skin skin;
    skin.folder_ = AsFolder(folder);
    skin.pictures_ = std::make_shared<Pictures>();
    for (std::size_t i = 0; i < files::SkinPictures.size(); ++i) {
        Picture& picture = (*skin.pictures_)[i];
        picture.File = FindNoCase(skin.folder_, files::SkinPictures[i]);
        // The version is taken before the file is read: a change while it is
        // read shows as a change at the next look.
        picture.Version = CurrentFileVersion(picture.File).value_or(FileVersion{});
        picture.Shown = Decode(picture.File, i);
    }
    return skin;
}

QImage Skin::Digit(int digit) const {
    if (digit < 0 || digit > 9) {
        throw std::out_of_range("no digit picture for " + std::to_string(digit));
    }
    return Current(4 + std::size_t(digit));
}

QImage Skin::Current(std::size_t index) const {
    Picture& picture = (*pictures_)[index];
    const std::optional<FileVersion> version = CurrentFileVersion(picture.File);
    if (!version || *version != picture.Version) {
        // A file that fails keeps failing: its version is kept only with its picture.
        picture.Shown = Decode(picture.File, index);
        picture.Version = version.value_or(FileVersion{});
    }
    return picture.Shown;
}

} // namespace padanka
