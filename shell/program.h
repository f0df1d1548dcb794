#pragma once

#include "records/name_entry_dialog.h"
#include "records/top_table_dialog.h"
#include "shell/about_box.h"
#include "shell/main_window.h"
#include "shell/preview_window.h"
#include "shell/skin_dialog.h"

#include <memory>

namespace padanka {

// The program's windows, each made once and living until the end: the main
// window and the preview window at start, in this order; the about box, the
// skin dialog, the high-score table and the name entry when first needed,
// since decoding the about picture and making the dialogs' lists, labels and
// fields would delay the window's first appearance. It carries the main
// window's commands to the others.
class Program final : private MainWindowCompanions {
public:
    // Throws PlatformError naming the file when the program folder or the skin
    // lacks a picture the windows need at start.
    explicit Program(const ShellServices& services);

    TForm1& Form1() { return *form1_; }
    // Throws PlatformError naming the about picture when it cannot be read.
    TAboutBox& AboutBox();
    TForm3& Form3();
    TForm4& Form4() { return *form4_; }
    TForm5& Form5();
    TForm6& Form6();

private:
    void ShowAboutBox() override;
    void ShowTopTable() override;
    void SwitchPreview() override;
    void ChooseSkin() override;
    // At the end of a game over: the place the final score earns in the
    // high-score table; when there is one, the name entry opens without waiting.
    void FindEarnedRank() override;
    void HidePreview() override;
    void ShowPreview() override;
    void ReloadPreviewPictures() override;

    // Destroyed in reverse order: every other window before the main window,
    // their parent, which would otherwise delete them a second time.
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TAboutBox> aboutBox_;
    std::unique_ptr<TForm3> form3_;
    std::unique_ptr<TForm4> form4_;
    std::unique_ptr<TForm5> form5_;
    std::unique_ptr<TForm6> form6_;
    UserDialogs& dialogs_;
};

} // namespace padanka
