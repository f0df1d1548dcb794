/*
 * Lays two frameless buttons over a picture that fills the box. The first hides the box when
 * clicked; the second only carries the version caption and gets no click handler.
 */
#include "shell/about_box.h"

#include "layout/program_folder.h"
#include "layout/window_layout.h"
#include "platform/files/file_names.h"
#include "platform/pictures/bitmap.h"
#include "platform/widgets/centre_on_screen.h"
#include "platform/widgets/fonts.h"

namespace padanka {

TAboutBox::TAboutBox(QWidget* owner, const std::filesystem::path& programDir)
    : Surface(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setWindowTitle(QStringLiteral("O aplikaci Padanka"));
    setFixedSize(layout::AboutSize);
    image1_ = std::make_unique<PictureControl>(*this, QRect(QPoint(0, 0), layout::AboutSize));
    image1_->ShowPicture(LoadBitmap(FindNoCase(programDir, files::AboutPicture)));
    mTranBtn1_ =
        std::make_unique<PictureButton>(*this, layout::AboutOkButton, PictureButton::Frame::None);
    // The handler may hold this, because the box owns the button.
    mTranBtn1_->OnClick = [this] { MTranBtn1Click(); };
    // The button has no caption of its own, so this gives assistive tools a name for it.
    mTranBtn1_->SetAccessibleName(QStringLiteral("OK"));
    mTranBtn2_ = std::make_unique<PictureButton>(*this, layout::AboutVersionText,
                                                 PictureButton::Frame::None);
    mTranBtn2_->SetCaption(QStringLiteral("v. 1.03"), PixelFont(QStringLiteral("Arial"), 12, true),
                           Qt::white);
}

void TAboutBox::ShowCentred() {
    CentreOnScreen(*this);
    show();
    // Brings a box that is already open to the front, where show() alone changes nothing.
    raise();
    activateWindow();
}

} // namespace padanka
