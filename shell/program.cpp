#include "shell/program.h"

namespace padanka {

Program::Program(const ShellServices& services) {
    form1_ = std::make_unique<TForm1>(services);
    aboutBox_ = std::make_unique<TAboutBox>(form1_.get(), form1_->State().ProgramDir);
    form3_ = std::make_unique<TForm3>(*form1_);
    form4_ = std::make_unique<TForm4>(*form1_);
    form3_->SetPreviewWindow(*form4_);

    form1_->onAbout = [this] { aboutBox_->ShowCentred(); };
    form1_->onSelectSkin = [this] { form3_->SelSkinClick(); };
    form1_->onPreview = [this] { form4_->PrewClick(); };
    form1_->onHidePreview = [this] { form4_->hide(); };
    form1_->onShowPreview = [this] { form4_->ShowBesideMainWindow(); };
}

Program::~Program() {
    form4_.reset();
    form3_.reset();
    aboutBox_.reset();
    form1_.reset();
}

} // namespace padanka
