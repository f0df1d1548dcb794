// Applying another skin in the skin dialog, as a player does it: the next skin
// chosen in the list, OK clicked, until the main window has painted itself in
// the new look; and the resident memory after each apply, which must not grow
// with the number of skins looked at. The program folder is copied with twenty
// more skins, copies of the shipped ones, and each skin takes its turn.
//
//   skin_figures PROGRAM_FOLDER [APPLIES]
#include "figures.h"
#include "measured_program.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace padanka {
namespace {

using namespace figures;

QPushButton& OkButton(TForm3& dialog) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("OK")) {
            return *button;
        }
    }
    std::fprintf(stderr, "the skin dialog has no OK button\n");
    std::exit(1);
}

constexpr int AddedSkins = 20;

// The program folder with AddedSkins more skins, each a copy of a shipped one.
std::filesystem::path ProgramFolderWithMoreSkins(const std::filesystem::path& shipped,
                                                 const std::filesystem::path& scratch) {
    const std::filesystem::path programDir = scratch / "Padanka2000";
    std::filesystem::copy(shipped, programDir, std::filesystem::copy_options::recursive);
    std::vector<std::filesystem::path> skins;
    for (const auto& entry : std::filesystem::directory_iterator(programDir / "skins")) {
        skins.push_back(entry.path());
    }
    for (int added = 0; added < AddedSkins; ++added) {
        std::filesystem::copy(skins[std::size_t(added) % skins.size()],
                              programDir / "skins" / ("Skin " + std::to_string(added + 1)));
    }
    return programDir;
}

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            return std::stod(line.substr(6)) / 1024;
        }
    }
    return 0;
}

std::vector<double> ApplyOtherSkin(const std::filesystem::path& programDir, int applies) {
    MeasuredProgram program(programDir);
    const PaintCounter& counter = program.Paints;

    std::vector<double> spans;
    std::vector<double> resident;
    for (int apply = 0; apply < applies; ++apply) {
        TForm3& dialog = program.Game().Form3();
        dialog.SelSkinClick();
        QCoreApplication::processEvents();
        auto* list = dialog.findChild<QListWidget*>();
        if (list == nullptr || list->count() < 2) {
            std::fprintf(stderr, "the skin dialog lists fewer than two skins\n");
            std::exit(1);
        }
        list->setCurrentRow((list->currentRow() + 1) % list->count());
        const int paintsBefore = counter.Paints;
        const Clock::time_point start = Clock::now();
        OkButton(dialog).click();
        while (counter.Paints == paintsBefore) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        spans.push_back(Milliseconds(Clock::now() - start));
        QCoreApplication::processEvents();
        resident.push_back(ResidentMegabytes());
    }
    const std::size_t everySkinOnce = std::min<std::size_t>(AddedSkins + 2, resident.size()) - 1;
    std::printf("resident memory: %.1f MB after the first apply, %.1f MB after %zu applies, "
                "%.1f MB after %zu\n",
                resident.front(), resident[everySkinOnce], everySkinOnce + 1, resident.back(),
                resident.size());
    return spans;
}

} // namespace
} // namespace padanka

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: skin_figures PROGRAM_FOLDER [APPLIES]\n");
        return 2;
    }
    const int applies = argc > 2 ? std::atoi(argv[2]) : 66;
    const QTemporaryDir scratch;
    const std::filesystem::path programDir =
        padanka::ProgramFolderWithMoreSkins(argv[1], scratch.path().toStdString());
    padanka::figures::PrintFigures("skin applied, OK to repainted",
                                   padanka::ApplyOtherSkin(programDir, applies));
}
