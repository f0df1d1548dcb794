#pragma once

#include <cstdint>

namespace padanka {

// The kinds of piece, numbered as the saved-game file stores them. None marks
// a piece not chosen yet; a value read from a damaged file may be none of these.
enum class PieceKind : std::int32_t { None = 0, Line = 1, T, Z, S, L, J, Square = 7 };

inline constexpr int KindCount = 7;

// Whether kind is one of the seven pieces, Line to Square.
constexpr bool IsPieceKind(PieceKind kind) {
    return kind >= PieceKind::Line && kind <= PieceKind::Square;
}

} // namespace padanka
