#include "platform/system/path_text.h"
#include "platform/widgets/user_dialogs.h"
#include "records/saved_game.h"
#include "shell/main_window.h"

#include <QTimer>

namespace padanka {
namespace {

FileDialogOptions SavedGameDialog(const QString& title, const std::filesystem::path& folder) {
    return FileDialogOptions{title, QStringLiteral("Soubor Padanka2000 (*.pds)"),
                             QStringLiteral("pds"), PathText(folder)};
}

} // namespace

// Saving holds a running game only while the dialog is open; a failed save is
// reported and the game goes on.
void TForm1::UlozitClick() {
    TimerHold hold(casovac_);
    const QString file = services_.Dialogs.ChooseSaveFile(
        this, SavedGameDialog(QStringLiteral("Uložit hru"), Folders().OwnFilesDir()));
    if (!file.isEmpty()) {
        SaveGameFile(TextPath(file), *state_);
    }
}

// The file is read and checked before anything changes: a file that cannot be
// opened, or does not hold a game, leaves the current game exactly as it was.
// An opened game takes the place of the one the hold kept.
void TForm1::OtevritClick() {
    const bool wasRunning = casovac_.Enabled();
    if (!flow_->ConfirmDiscardRunningGame()) {
        return;
    }
    TimerHold hold(casovac_, wasRunning);
    const QString file = services_.Dialogs.ChooseOpenFile(
        this, SavedGameDialog(QStringLiteral("Otevřít hru"), Folders().OwnFilesDir()));
    if (file.isEmpty()) {
        return;
    }
    OpenGameFile(TextPath(file));
}

void TForm1::OpenGivenGame(const std::filesystem::path& file) {
    QTimer::singleShot(0, this, [this, file] { Guarded([&] { OpenGameFile(file); }); });
}

void TForm1::OpenGameFile(const std::filesystem::path& file) {
    flow_->OpenGame(ReadSavedGameFile(file));
}

} // namespace padanka
