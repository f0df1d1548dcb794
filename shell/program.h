#pragma once

#include "shell/about_box.h"
#include "shell/main_window.h"
#include "shell/preview_window.h"
#include "shell/skin_dialog.h"

#include <memory>

namespace padanka {

// The program's windows, each made once at start, in this order, and living
// until the end: the main window, the about box, the skin dialog, the preview
// window, the high-score table and the name entry.
class Program {
public:
    // Throws PlatformError naming the file when the program folder or the skin
    // lacks a picture the windows need.
    explicit Program(const ShellServices& services);
    ~Program();

    TForm1& Form1() { return *form1_; }
    TAboutBox& AboutBox() { return *aboutBox_; }
    TForm3& Form3() { return *form3_; }
    TForm4& Form4() { return *form4_; }

private:
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TAboutBox> aboutBox_;
    std::unique_ptr<TForm3> form3_;
    std::unique_ptr<TForm4> form4_;
};

} // namespace padanka
