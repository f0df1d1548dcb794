#include "shell/about_box.h"

#include "platform/centre_on_screen.h"
#include "platform/file_names.h"
#include "shell/fonts.h"

namespace padanka {

TAboutBox::TAboutBox(QWidget* owner, const std::filesystem::path& programDir)
    : Surface(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setWindowTitle(QStringLiteral("O aplikaci Padanka"));
    setFixedSize(303, 236);
    image1_ = std::make_unique<PictureControl>(*this, QRect(0, 0, 303, 236));
    image1_->LoadPicture(FindNoCase(programDir, "About.bmp"));
    mTranBtn1_ =
        std::make_unique<PictureButton>(*this, QRect(113, 200, 76, 28), PictureButton::Frame::None);
    mTranBtn1_->onClick = [this] { MTranBtn1Click(); };
    mTranBtn1_->SetAccessibleName(QStringLiteral("OK"));
    mTranBtn2_ =
        std::make_unique<PictureButton>(*this, QRect(17, 166, 52, 26), PictureButton::Frame::None);
    mTranBtn2_->SetCaption(QStringLiteral("v. 1.03"), PixelFont(QStringLiteral("Arial"), 12, true),
                           Qt::white);
}

void TAboutBox::ShowCentred() {
    CentreOnScreen(*this);
    show();
    raise();
    activateWindow();
}

} // namespace padanka
