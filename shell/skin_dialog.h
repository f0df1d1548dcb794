#pragma once

#include <QDialog>
#include <filesystem>

class QListWidget;
class QPushButton;

namespace padanka {

class TForm1;
class TForm4;

// The skin dialog: lists the skin folders, and applies the chosen one at once,
// in the middle of a game too. A running game stands still while it is open.
class TForm3 final : public QDialog {
public:
    explicit TForm3(TForm1& mainWindow);
    // The preview window is made after this dialog; its pictures change with the skin.
    void SetPreviewWindow(TForm4& preview) { preview_ = &preview; }

    QListWidget& DirList() { return *dirList_; }
    QPushButton& OK() { return *ok_; }
    QPushButton& Zrusit() { return *zrusit_; }
    bool ResumeAfterSkin() const { return resumeAfterSkin_; }
    // The folder the list shows, and the full path of the selected entry.
    std::filesystem::path ListedFolder() const;

    // The menu's "Vybrat skin": shows the dialog, or brings it to the front.
    void SelSkinClick();
    void OKClick();
    void ZrusitClick();
    // Applies the skin in the folder named by a list entry ("[name]"); a folder
    // that is not a complete skin keeps the current one and says which file is
    // missing. True when the skin was applied.
    bool ApplyEntry(const QString& entry);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormShow();
    void FillList();
    void ApplySkin(const std::filesystem::path& skinDir);
    void Finish();

    TForm1& mainWindow_;
    TForm4* preview_ = nullptr;
    QListWidget* dirList_;
    QPushButton* ok_;
    QPushButton* zrusit_;
    bool resumeAfterSkin_ = false;
};

} // namespace padanka
