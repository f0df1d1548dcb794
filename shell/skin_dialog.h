#pragma once

#include "platform/timer/fall_timer.h"

#include <QDialog>
#include <filesystem>
#include <optional>

class QListWidget;
class QPushButton;

namespace padanka {

class TForm1;

// The skin dialog: lists the skin folders, and applies the chosen one at once,
// in the middle of a game too. A running game stands still while it is open.
class TForm3 final : public QDialog {
public:
    explicit TForm3(TForm1& mainWindow);

    QListWidget& DirList() { return *dirList_; }
    QPushButton& OK() { return *ok_; }
    QPushButton& Zrusit() { return *zrusit_; }
    // Whether closing the dialog will let the game it holds run on.
    bool ResumeAfterSkin() const { return hold_ && hold_->Resumes(); }
    // The skin folder a list entry's name stands for: the player's own skin
    // where one of that name is in both skin folders.
    std::filesystem::path FolderOfSkin(const QString& name) const;

    // The menu's "Vybrat skin": shows the dialog, or brings it to the front.
    void SelSkinClick();
    void OKClick();
    void ZrusitClick();
    // Has the main window apply the skin in the folder named by a list entry
    // ("[name]"); a folder that is not a complete skin keeps the current one and
    // says which file is missing. True when the skin was applied.
    bool ApplyEntry(const QString& entry);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormShow();
    void FillList();
    void Finish();

    TForm1& mainWindow_;
    QListWidget* dirList_;
    QPushButton* ok_;
    QPushButton* zrusit_;
    // A running game stands still from the opening to OK or Zrušit.
    std::optional<TimerHold> hold_;
};

} // namespace padanka
