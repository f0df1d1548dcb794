#include "shell/skin_report.h"

#include "layout/program_folder.h"
#include "layout/window_layout.h"
#include "platform/files/file_names.h"
#include "platform/pictures/bitmap.h"
#include "platform/system/path_text.h"
#include "shell/pause_slot.h"
#include "shell/skin.h"

#include <algorithm>
#include <ostream>

namespace padanka {
namespace {

// The area each picture fills in the windows. The background and the preview
// are drawn at their own size from the corner, the cells and digits fill their
// place, the options button's picture is centred in its button.
struct PictureArea {
    std::string_view name;
    QSize size;
    bool atMost; // smaller is fine, it is centred
    std::string_view what;
};

constexpr std::array<PictureArea, 4> NamedAreas{{
    {files::Background, layout::Form, false, "hlavní okno"},
    {files::OptionsButton, layout::OptionsButton.size(), true, "tlačítko Volby"},
    {files::PreviewBackground, layout::PreviewSize, false, "okno náhledu"},
    {files::Cube, {layout::CellSize, layout::CellSize}, false, "políčko"},
}};
// Its empty name is never compared; AreaOf falls back to this entry.
constexpr PictureArea DigitArea{"", layout::DigitSize, false, "číslice"};

// A name without a row in NamedAreas, such as "0.bmp", is taken for a digit. A new picture that is
// not a digit therefore needs its own row, or its size is measured against DigitSize.
const PictureArea& AreaOf(std::string_view name) {
    const auto found = std::ranges::find(NamedAreas, name, &PictureArea::name);
    return found == NamedAreas.end() ? DigitArea : *found;
}

std::string SizeText(QSize size) {
    return std::to_string(size.width()) + " × " + std::to_string(size.height());
}

// Empty when the size fits. A smaller options button passes, while a background one pixel too
// narrow gets a note with the size the window expects.
std::string NoteOnSize(std::string_view name, QSize size) {
    const PictureArea& area = AreaOf(name);
    const bool fits = area.atMost
                          ? size.width() <= area.size.width() && size.height() <= area.size.height()
                          : size == area.size;
    if (fits) {
        return {};
    }
    return std::string(area.what) + " má " + (area.atMost ? "nejvýš " : "") + SizeText(area.size) +
           " bodů";
}

// A skin may show less of the caption than the game writes, as the old game
// did with the skins made for it; the skin maker is told, the skin is taken.
std::string NoteOnPauseSlot(const QImage& background) {
    const PauseSlotFit fit = MeasurePauseSlot(WithKeyColourRemoved(background));
    if (fit.Shown >= fit.Needed) {
        return {};
    }
    return "\"Pauza\": otvor ukáže " + std::to_string(fit.Shown) + " z " +
           std::to_string(fit.Needed) + " bodů \"" + fit.Caption.toStdString() + "\"";
}

void AddNote(std::string& notes, const std::string& note) {
    if (!note.empty()) {
        notes += (notes.empty() ? "" : "; ") + note;
    }
}

// Czech has three forms here: 1 gives "1 bit na bod", 4 gives "4 bity na bod" and 8 gives "8 bitů
// na bod".
std::string BitsText(int bits) {
    if (bits == 1) {
        return "1 bit na bod";
    }
    return std::to_string(bits) + (bits >= 2 && bits <= 4 ? " bity" : " bitů") + " na bod";
}

SkinPictureReport InspectPicture(const std::filesystem::path& skinDir, std::string_view name) {
    SkinPictureReport picture;
    picture.Name = name;
    picture.File = FindNoCase(skinDir, name);
    std::error_code error;
    picture.Present = std::filesystem::is_regular_file(picture.File, error);
    if (!picture.Present) {
        picture.Problem = "chybí";
        return picture;
    }
    try {
        const BitmapFile read = ReadBitmapFile(picture.File);
        picture.Size = read.Picture.size();
        picture.BitDepth = read.BitsPerPixel;
        picture.Readable = true;
        picture.Note = NoteOnSize(name, picture.Size);
        if (name == files::Background) {
            AddNote(picture.Note, NoteOnPauseSlot(read.Picture));
        }
    } catch (const std::exception& failure) {
        picture.Problem = failure.what();
    }
    return picture;
}

} // namespace

SkinReport InspectSkin(const std::filesystem::path& skinDir) {
    SkinReport report;
    report.Folder = skinDir;
    for (std::string_view name : files::SkinPictures) {
        report.Pictures.push_back(InspectPicture(skinDir, name));
    }
    // The verdict is the game's own check, so the two can never disagree.
    try {
        Skin::Open(skinDir);
    } catch (const std::exception& failure) {
        // Open stops at its first failure, so this holds one reason even when several pictures
        // have a Problem. A Note alone causes no refusal, since Open does not compare sizes.
        report.Refusal = failure.what();
    }
    return report;
}

void PrintSkinReport(std::ostream& out, const SkinReport& report) {
    out << "Skin " << PathUtf8(report.Folder) << "\n";
    for (const SkinPictureReport& picture : report.Pictures) {
        out << "  " << picture.Name << ": ";
        if (!picture.Present) {
            out << "CHYBÍ\n";
            continue;
        }
        // Shows the real file name when it differs in case: "Form.bmp" found as "FORM.BMP" adds
        // "(soubor FORM.BMP)".
        if (picture.File.filename() != picture.Name) {
            out << "(soubor " << PathUtf8(picture.File.filename()) << ") ";
        }
        if (!picture.Readable) {
            out << "NELZE PŘEČÍST: " << picture.Problem << "\n";
            continue;
        }
        out << "v pořádku, " << SizeText(picture.Size);
        if (picture.BitDepth != 0) {
            out << ", " << BitsText(picture.BitDepth);
        }
        if (!picture.Note.empty()) {
            out << "; pozor: " << picture.Note;
        }
        out << "\n";
    }
    if (report.Refusal.empty()) {
        out << "Hra tento skin přijme.\n";
    } else {
        out << "Hra tento skin odmítne: " << report.Refusal << "\n";
    }
}

} // namespace padanka
