/*
 * Holds pixel positions and sizes as compile-time constants, several of which must agree with one
 * another, so a change to one may have to be carried to others.
 */
#pragma once

#include <QRect>
#include <QSize>

#include <array>

// Where the game places its widgets over the skin pictures; the art is drawn around these.
namespace layout {

inline constexpr QSize formSize{335, 473};
// Ten columns by twenty rows of cellSize: 10 × 20 = 200 and 20 × 20 = 400.
inline constexpr QRect well{7, 45, 200, 400};
inline constexpr int cellSize = 20;

inline constexpr QSize digitSize{16, 22};
inline constexpr std::array<int, 6> scoreDigitX{225, 241, 257, 273, 289, 305};
inline constexpr int scoreDigitY = 105;
inline constexpr QRect scoreDigits{225, 105, 96, 22};
// The step is 14 but a digit is 16 wide, so the two overlap by 2 pixels and span 14 + 16 = 30.
inline constexpr std::array<int, 2> levelDigitX{289, 303};
inline constexpr int levelDigitY = 187;
inline constexpr QRect levelDigits{289, 187, 30, 22};

inline constexpr QRect optionsButton{220, 381, 80, 25};
inline constexpr QSize optionsSize{76, 21};
inline constexpr QRect aboutButton{280, 5, 16, 16};
inline constexpr QRect minimiseButton{296, 5, 16, 16};
inline constexpr QRect closeButton{312, 5, 16, 16};
inline constexpr QRect pauseLabel{226, 420, 45, 13};

inline constexpr QSize previewSize{90, 90};
inline constexpr QRect previewGrid{5, 5, 80, 80};

inline constexpr QSize aboutSize{303, 236};
inline constexpr QRect aboutVersionText{17, 166, 52, 26};
inline constexpr QRect aboutOkButton{113, 200, 76, 28};

} // namespace layout
