#include "shell/preview_window.h"

#include "platform/file_names.h"
#include "shell/main_window.h"

namespace padanka {
namespace {

constexpr int CellSize = 20;

} // namespace

TForm4::TForm4(TForm1& mainWindow)
    : Surface(&mainWindow, Qt::Tool | Qt::FramelessWindowHint), mainWindow_(mainWindow) {
    setWindowTitle(QStringLiteral("Form4"));
    setFixedSize(Size, Size);
    // The game's keys go to the main window: showing the preview must not take them.
    setAttribute(Qt::WA_ShowWithoutActivating);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);

    pozadiPrev_ = std::make_unique<PictureControl>(*this, QRect(0, 0, Size, Size));
    pozadiPrev_->onClick = [this] { PozadiPrevClick(); };
    for (int column = 1; column <= PreviewCells::ColumnCount; ++column) {
        for (int row = 1; row <= PreviewCells::RowCount; ++row) {
            auto cell = std::make_unique<PictureControl>(
                *this, QRect(20 * column - 15, 20 * row - 15, CellSize, CellSize));
            cell->Hide();
            mainWindow_.State().Preview.Attach(PreviewCells::IndexOf(column, row), *cell);
            cells_.push_back(std::move(cell));
        }
    }
    ReloadPictures();
}

void TForm4::ReloadBackground() {
    pozadiPrev_->LoadPicture(FindNoCase(mainWindow_.State().SkinDir, "Prev.bmp"));
}

void TForm4::ReloadCells() {
    const std::filesystem::path cube = FindNoCase(mainWindow_.State().SkinDir, "Cube.bmp");
    for (auto& cell : cells_) {
        cell->LoadPicture(cube);
    }
}

void TForm4::ReloadPictures() {
    ReloadBackground();
    ReloadCells();
}

void TForm4::ShowBesideMainWindow() {
    setFixedSize(Size, Size);
    move(mainWindow_.x() + TForm1::ClientWidth, mainWindow_.y() + 73);
    show();
    raise();
}

void TForm4::PrewClick() {
    GameState& state = mainWindow_.State();
    state.PreviewOn = !state.PreviewOn;
    if (state.PreviewOn) {
        ShowBesideMainWindow();
        state.NextPiece.Draw(state.Preview);
    } else {
        state.NextPiece.Erase(state.Preview);
        hide();
    }
    mainWindow_.PozadiClick();
    mainWindow_.Prew().SetChecked(state.PreviewOn);
}

void TForm4::PozadiPrevClick() {
    mainWindow_.PozadiClick();
}

} // namespace padanka
