/*
 * Makes the program's windows and passes the main window's commands on to them. The main and
 * preview windows are made at once, the others on their first use through accessors that keep them
 * for later calls.
 */
#include "shell/program.h"

#include "records/top_table.h"
#include "records/top_table_location.h"

namespace padanka {

Program::Program(const ShellServices& services) : dialogs_(services.Dialogs) {
    form1_ = std::make_unique<TForm1>(services);
    // The preview reads the skin and game state of form1_, so it comes second; SetCompanions comes
    // last because its commands use form4_.
    form4_ = std::make_unique<TForm4>(*form1_);
    form1_->SetCompanions(*this);
}

TAboutBox& Program::AboutBox() {
    if (!aboutBox_) {
        // If the constructor throws, aboutBox_ stays empty and the next call tries again.
        aboutBox_ = std::make_unique<TAboutBox>(form1_.get(), form1_->State().ProgramDir);
    }
    return *aboutBox_;
}

TForm3& Program::Form3() {
    if (!form3_) {
        form3_ = std::make_unique<TForm3>(*form1_);
    }
    return *form3_;
}

TForm5& Program::Form5() {
    if (!form5_) {
        form5_ = std::make_unique<TForm5>(form1_->Folders(), dialogs_, form1_.get());
    }
    return *form5_;
}

TForm6& Program::Form6() {
    if (!form6_) {
        form6_ = std::make_unique<TForm6>(form1_->Folders(), dialogs_, form1_.get());
    }
    return *form6_;
}

void Program::ShowAboutBox() {
    AboutBox().ShowCentred();
}

void Program::ShowTopTable() {
    TForm5& table = Form5();
    table.show();
    table.raise();
    table.activateWindow();
}

void Program::SwitchPreview() {
    form4_->PrewClick();
}

void Program::ChooseSkin() {
    Form3().SelSkinClick();
}

void Program::HidePreview() {
    // PreviewOn is left alone, so a drag step still knows to bring the window back.
    form4_->hide();
}

void Program::ShowPreview() {
    form4_->ShowBesideMainWindow();
}

void Program::ReloadPreviewPictures() {
    form4_->ReloadPictures();
}

void Program::FindEarnedRank() {
    GameState& state = form1_->State();
    // Cleared before the table is read, so a failed read leaves no rank from an earlier game.
    state.EarnedRank = 0;
    const TopTable table = ReadTopTableForUpdate(TopTableFile(form1_->Folders()));
    // The qualifier is needed: inside this class the bare name finds the member, which takes no
    // arguments.
    state.EarnedRank = padanka::FindEarnedRank(table, state.Scores.Score);
    if (state.EarnedRank != 0) {
        Form6().ShowForPlace(state.EarnedRank, state.Scores.Score);
    }
}

} // namespace padanka
