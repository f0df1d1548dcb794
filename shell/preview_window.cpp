/*
 * Builds the next-piece window and keeps its visibility, its pictures and the menu mark in step
 * with the main window. The constructor reads the main window's game state and current skin, so
 * both must exist before it runs. It lends its cells to the game's preview grid, through which the
 * next piece is later drawn and erased, while PreviewOn in the shared state decides whether the
 * window is shown.
 */
#include "shell/preview_window.h"

#include "layout/program_folder.h"
#include "layout/window_layout.h"
#include "platform/files/file_names.h"
#include "shell/main_window.h"

namespace padanka {

TForm4::TForm4(TForm1& mainWindow)
    : Surface(&mainWindow, Qt::Tool | Qt::FramelessWindowHint), mainWindow_(mainWindow) {
    setWindowTitle(QStringLiteral("Form4"));
    // Named as the menu item that shows it.
    setAccessibleName(QStringLiteral("Preview"));
    setFixedSize(layout::PreviewSize);
    // The game's keys go to the main window: showing the preview must not take them.
    setAttribute(Qt::WA_ShowWithoutActivating);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);

    pozadiPrev_ = std::make_unique<PictureControl>(*this, QRect(QPoint(0, 0), layout::PreviewSize));
    pozadiPrev_->OnClick = [this] { PozadiPrevClick(); };
    for (int column = 1; column <= PreviewCells::ColumnCount; ++column) {
        for (int row = 1; row <= PreviewCells::RowCount; ++row) {
            auto cell = std::make_unique<PictureControl>(*this, layout::PreviewCell(column, row));
            cell->Hide();
            // The grid is given the control itself, not the pointer; moving the pointer into
            // cells_ leaves the control where it is. Cells are stored column by column, so with
            // four rows column 2, row 1 lands at position 4.
            mainWindow_.State().Preview.Attach(PreviewCells::IndexOf(column, row), *cell);
            cells_.push_back(std::move(cell));
        }
    }
    ReloadPictures();
}

void TForm4::ReloadPictures() {
    const Skin& skin = mainWindow_.CurrentSkin();
    pozadiPrev_->ShowPicture(skin.PreviewBackground());
    const QImage cube = skin.Cube();
    for (auto& cell : cells_) {
        cell->ShowPicture(cube);
    }
}

void TForm4::ShowBesideMainWindow() {
    setFixedSize(layout::PreviewSize);
    move(mainWindow_.pos() + layout::PreviewOffset);
    show();
    raise();
}

void TForm4::PrewClick() {
    GameState& state = mainWindow_.State();
    // Flipped first, so the branch below and the menu mark at the end both use the new value.
    state.PreviewOn = !state.PreviewOn;
    if (state.PreviewOn) {
        ShowBesideMainWindow();
        state.NextPiece.Draw(state.Preview);
    } else {
        state.NextPiece.Erase(state.Preview);
        hide();
    }
    mainWindow_.PozadiClick();
    mainWindow_.SetPreviewChecked(state.PreviewOn);
}

void TForm4::PozadiPrevClick() {
    mainWindow_.PozadiClick();
}

} // namespace padanka
