#include "shell/program.h"

#include "records/top_table.h"

namespace padanka {

Program::Program(const ShellServices& services) {
    form1_ = std::make_unique<TForm1>(services);
    aboutBox_ = std::make_unique<TAboutBox>(form1_.get(), form1_->State().ProgramDir);
    form3_ = std::make_unique<TForm3>(*form1_);
    form4_ = std::make_unique<TForm4>(*form1_);
    form3_->SetPreviewWindow(*form4_);
    form5_ = std::make_unique<TForm5>(form1_->State().ProgramDir, services.dialogs, form1_.get());
    form6_ = std::make_unique<TForm6>(form1_->State().ProgramDir, services.dialogs, form1_.get());

    form1_->onTop10 = [this] {
        form5_->show();
        form5_->raise();
        form5_->activateWindow();
    };
    form1_->onGameOver = [this] { FindEarnedRank(); };
    form1_->onAbout = [this] { aboutBox_->ShowCentred(); };
    form1_->onSelectSkin = [this] { form3_->SelSkinClick(); };
    form1_->onPreview = [this] { form4_->PrewClick(); };
    form1_->onHidePreview = [this] { form4_->hide(); };
    form1_->onShowPreview = [this] { form4_->ShowBesideMainWindow(); };
}

Program::~Program() {
    form6_.reset();
    form5_.reset();
    form4_.reset();
    form3_.reset();
    aboutBox_.reset();
    form1_.reset();
}

void Program::FindEarnedRank() {
    GameState& state = form1_->State();
    state.EarnedRank = 0;
    const TopTable table = ReadTopTableForUpdate(TopTablePath(state.ProgramDir));
    state.EarnedRank = padanka::FindEarnedRank(table, state.Scores.Score);
    if (state.EarnedRank != 0) {
        form6_->ShowForPlace(state.EarnedRank, state.Scores.Score);
    }
}

} // namespace padanka
