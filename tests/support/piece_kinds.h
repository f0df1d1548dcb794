#pragma once

#include "engine/piece_kind.h"

#include <array>
#include <ostream>
#include <span>

namespace padanka {

// Kinds in failure messages and traces by name, a value no piece has by number.
inline std::ostream& operator<<(std::ostream& out, PieceKind kind) {
    constexpr std::array<const char*, KindCount> names{"Line", "T", "Z", "S", "L", "J", "Square"};
    if (IsPieceKind(kind)) {
        return out << names[std::size_t(kind) - 1];
    }
    return out << "kind " << std::int32_t(kind);
}

namespace test {

inline constexpr std::array<PieceKind, KindCount> EveryKind{
    PieceKind::Line, PieceKind::T, PieceKind::Z,     PieceKind::S,
    PieceKind::L,    PieceKind::J, PieceKind::Square};
// Every kind that turns: all but the square.
inline constexpr std::span<const PieceKind, KindCount - 1> TurningKinds =
    std::span(EveryKind).first<KindCount - 1>();

} // namespace test
} // namespace padanka
