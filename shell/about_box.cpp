/*
 * Builds the about box from a picture filling the window, with an OK button, lines of text and a
 * version label placed over it. The button's click handler hides the box, and the closing keys are
 * sent through that same button, so there is one way out. Hiding keeps everything built, and
 * ShowCentred can bring the box back.
 */
#include "shell/about_box.h"

#include "layout/program_folder.h"
#include "layout/window_layout.h"
#include "platform/files/file_names.h"
#include "platform/pictures/bitmap.h"
#include "platform/widgets/centre_on_screen.h"
#include "platform/widgets/fonts.h"

#include <QKeyEvent>

namespace padanka {

TAboutBox::TAboutBox(QWidget* owner, const std::filesystem::path& programDir)
    : Surface(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setWindowTitle(QStringLiteral("O aplikaci Padanka"));
    setFixedSize(layout::AboutSize);
    image1_ = std::make_unique<PictureControl>(*this, QRect(QPoint(0, 0), layout::AboutSize));
    image1_->ShowPicture(LoadBitmap(FindNoCase(programDir, files::AboutPicture)));
    setFocusPolicy(Qt::StrongFocus);
    mTranBtn1_ =
        std::make_unique<PictureButton>(*this, layout::AboutOkButton, PictureButton::Frame::None);
    // Capturing this is sound because the box owns the button, which therefore does not outlive
    // it.
    mTranBtn1_->OnClick = [this] { MTranBtn1Click(); };
    mTranBtn1_->SetAccessibleName(QStringLiteral("OK"));
    for (const layout::AboutLine& line : layout::AboutLines) {
        const QString words = QString::fromUtf8(line.Text);
        drawnWords_.push_back(std::make_unique<PictureText>(*this, line.Band, words));
        drawnWords_.back()->SetText(words);
    }
    // The version is words, not a button: it does nothing when clicked.
    mTranBtn2_ = std::make_unique<TextLabel>(*this, layout::AboutVersionText);
    mTranBtn2_->SetFont(PixelFont(QStringLiteral("Arial"), 12, true));
    mTranBtn2_->SetColour(Qt::white);
    mTranBtn2_->SetAlignment(Qt::AlignCenter);
    mTranBtn2_->SetCaption(QStringLiteral("v. 1.03"));
}

// A keyboard closes the box as its OK does; every other key goes on as before.
void TAboutBox::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Space:
        mTranBtn1_->Click();
        return;
    default:
        Surface::keyPressEvent(event);
    }
}

void TAboutBox::ShowCentred() {
    // Centring before show keeps the box from appearing elsewhere and jumping. For a box already
    // open, show changes nothing, and the last two calls bring it forward and ask for the
    // keyboard.
    CentreOnScreen(*this);
    show();
    raise();
    activateWindow();
}

} // namespace padanka
