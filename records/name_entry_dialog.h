#pragma once

#include "platform/files/player_folders.h"
#include "records/escape_proof_dialog.h"
#include <cstdint>

class QLabel;
class QLineEdit;

namespace padanka {

class UserDialogs;

// "Jsi elita!": asks the name for a place in the high-score table. Not modal,
// so a new game may start, and even end, while it is open.
class TForm6 final : public EscapeProofDialog {
public:
    TForm6(PlayerFolders folders, UserDialogs& dialogs, QWidget* parent = nullptr);

    // Shows the dialog for the place a game has just earned with its score.
    void ShowForPlace(int earnedRank, std::int32_t earnedScore);

    // Shows the earned place.
    void FormShow();

    // Enters the typed name with the earned score at the place that score earns
    // in the table as it stands now (none, if it no longer earns one) and hides
    // the dialog; a file that cannot be read or written is reported and the
    // dialog stays open with the name.
    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    PlayerFolders folders_;
    UserDialogs& dialogs_;
    QLabel* rank_ = nullptr;
    QLineEdit* name_ = nullptr;
    int earnedRank_ = 0;
    std::int32_t earnedScore_ = 0;
};

} // namespace padanka
