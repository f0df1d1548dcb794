#pragma once

#include "records/top_table.h"

#include "platform/files/player_folders.h"
#include <QDialog>
#include <array>

class QLabel;

namespace padanka {

class UserDialogs;

// "Ti nejlepší": the ten places of the high-score table. Not modal; it reads the
// file each time it becomes visible and is not refreshed while it stays open.
// Esc closes it as its close box does.
class TForm5 final : public QDialog {
public:
    TForm5(PlayerFolders folders, UserDialogs& dialogs, QWidget* parent = nullptr);

    // Fills the names and scores from the file. A file that cannot be read is
    // reported, and the labels keep what they showed.
    void FormShow();

protected:
    void showEvent(QShowEvent* event) override;

private:
    PlayerFolders folders_;
    UserDialogs& dialogs_;
    std::array<QLabel*, TopPlaces> names_{};
    std::array<QLabel*, TopPlaces> scores_{};
};

} // namespace padanka
