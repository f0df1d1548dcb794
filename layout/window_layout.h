#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

// Where everything stands in the game's windows. The windows place their
// controls from here, the asset generator draws the skins around the same
// places, and the tests check against them.
namespace padanka::layout {

// The main window.
inline constexpr QSize Form{335, 473};
inline constexpr int CellSize = 20;
inline constexpr QRect Well{7, 45, 200, 400}; // 10 columns x 20 rows of cells

// The board cell of (column, row), both counted from 1.
constexpr QRect BoardCell(int column, int row) {
    return {Well.x() + CellSize * (column - 1), Well.y() + CellSize * (row - 1), CellSize,
            CellSize};
}

inline constexpr QSize DigitSize{16, 22};
// The score's digits from the units (Sc0) to the hundred thousands (Sc5).
inline constexpr std::array<QPoint, 6> ScoreDigit{
    {{305, 105}, {289, 105}, {273, 105}, {257, 105}, {241, 105}, {225, 105}}};
// The level's units (Sp0) and tens (Sp1).
inline constexpr std::array<QPoint, 2> LevelDigit{{{303, 187}, {289, 187}}};
// The readouts around them, for the skin art.
inline constexpr QRect ScoreDigits{225, 105, 96, 22};
inline constexpr QRect LevelDigits{289, 187, 30, 22};

inline constexpr QRect OptionsButton{220, 381, 80, 25};
inline constexpr QSize OptionsPicture{76, 21};
inline constexpr QRect AboutButton{280, 5, 16, 16};
inline constexpr QRect MinimiseButton{296, 5, 16, 16};
inline constexpr QRect CloseButton{312, 5, 16, 16};
// The pause label's corner and its least size; it grows to the right with its caption.
inline constexpr QRect PauseLabel{226, 420, 45, 13};
// The see-through slot the shipped skins leave for the pause label: wide and
// high enough for its longer caption in every system's window font, with a
// little of the window's black around it.
inline constexpr QRect PauseSlot{224, 419, 101, 17};
inline constexpr QRect GameOverLabel{32, 201, 149, 70};

// The preview window, glued to the main window's right edge.
inline constexpr QPoint PreviewOffset{Form.width(), 73};
inline constexpr QSize PreviewSize{90, 90};
inline constexpr QRect PreviewGrid{5, 5, 80, 80}; // 4 x 4 cells

// The preview cell of (column, row), both counted from 1.
constexpr QRect PreviewCell(int column, int row) {
    return {PreviewGrid.x() + CellSize * (column - 1), PreviewGrid.y() + CellSize * (row - 1),
            CellSize, CellSize};
}

// The about box.
inline constexpr QSize AboutSize{303, 236};
inline constexpr QRect AboutVersionText{17, 166, 52, 26};
inline constexpr QRect AboutOkButton{113, 200, 76, 28};
// The words the about picture shows, each with the band it is drawn across
// (UTF-8): the generator draws them, the box tells them to assistive technology.
struct AboutLine {
    const char* Text;
    QRect Band;
};
inline constexpr std::array<AboutLine, 4> AboutLines{{
    {"Padanka 2000", {0, 22, 303, 38}},
    {"Padající kostky pro volné chvíle.", {0, 63, 303, 17}},
    {"© 2026 Vývojáři Padanka 2000", {0, 96, 303, 16}},
    {"Hra je šířena zdarma.", {0, 114, 303, 16}},
}};

} // namespace padanka::layout
