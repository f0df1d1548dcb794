#pragma once

#include "shell/main_window.h"

#include <QCursor>

namespace padanka {

// The main window's controls and menu items by their names in the game, for
// tests that check what the player sees; the game itself never uses this.
class MainWindowView {
public:
    explicit MainWindowView(TForm1& form) : form_(form) {}

    TextLabel& Pauza() { return *form_.pauza_; }
    TextLabel& Panel1() { return *form_.panel1_; }
    PictureControl& Pozadi() { return *form_.pozadi_; }
    PictureButton& Volby() { return *form_.volby_; }
    PictureButton& About() { return *form_.about_; }
    PictureButton& Mini() { return *form_.mini_; }
    PictureButton& Koncos() { return *form_.koncos_; }
    PictureControl& BoardCell(int index) { return *form_.boardCells_.at(index); }
    PictureControl& Digit(int index) {
        return form_.digitDisplay_->Place(index);
    } // Sc0..Sc5, Sp0, Sp1
    PopupMenu& Menu() { return *form_.menu_; }
    MenuItem& Otevrit() { return *form_.otevrit_; }
    MenuItem& Ulozit() { return *form_.ulozit_; }
    MenuItem& Prew() { return *form_.prew_; }
    MenuItem& Zvuk1() { return *form_.zvuk1_; }
    // A click on the options button, which opens the menu.
    void VolbyClick() { form_.VolbyClick(QCursor::pos()); }

private:
    TForm1& form_;
};

} // namespace padanka
