#include "engine/turn_table.h"

namespace padanka {
namespace {

constexpr int Never = -1000;
constexpr int NeverAtLeast = 1000;

constexpr TurnRule LineToVertical{
    1, Never, 19, NeverAtLeast, {1, -1}, 3, {{{1, -1}, {1, 1}, {1, 2}}}};
constexpr TurnRule LineToHorizontal{
    Never, 1, NeverAtLeast, 9, {-1, 1}, 3, {{{-1, 1}, {1, 1}, {2, 1}}}};
constexpr TurnRule ZToVertical{Never, Never, 20, NeverAtLeast, {0, 0}, 2, {{{0, 1}, {0, 2}}}};
constexpr TurnRule ZToHorizontal{Never, Never, NeverAtLeast, 10, {0, 0}, 2, {{{0, 0}, {2, 1}}}};
constexpr TurnRule SToVertical{Never, Never, 20, NeverAtLeast, {0, 0}, 2, {{{0, 0}, {1, 2}}}};
constexpr TurnRule SToHorizontal{Never, Never, NeverAtLeast, 10, {0, 0}, 2, {{{1, 0}, {2, 0}}}};

constexpr std::array<std::array<TurnRule, OrientationCount>, KindCount - 1> Rules{{
    {LineToVertical, LineToHorizontal, LineToVertical, LineToHorizontal},
    {{
        {1, Never, NeverAtLeast, NeverAtLeast, {1, -1}, 1, {{{1, -1}}}},
        {Never, Never, NeverAtLeast, 10, {0, 1}, 1, {{{2, 1}}}},
        // Pointing up, the T is refused one row above the floor as well.
        {Never, Never, 19, NeverAtLeast, {0, 0}, 1, {{{1, 2}}}},
        {Never, 1, NeverAtLeast, NeverAtLeast, {-1, 0}, 1, {{{-1, 1}}}},
    }},
    {ZToVertical, ZToHorizontal, ZToVertical, ZToHorizontal},
    {SToVertical, SToHorizontal, SToVertical, SToHorizontal},
    {{
        {Never, Never, NeverAtLeast, 10, {0, 0}, 3, {{{2, 0}, {1, 1}, {2, 1}}}},
        {Never, Never, 20, NeverAtLeast, {0, 0}, 2, {{{0, 2}, {1, 2}}}},
        {Never, Never, NeverAtLeast, 10, {0, 0}, 2, {{{2, 0}, {0, 1}}}},
        {Never, Never, 20, NeverAtLeast, {0, 0}, 3, {{{0, 0}, {1, 0}, {1, 2}}}},
    }},
    {{
        {Never, Never, NeverAtLeast, 10, {0, 0}, 3, {{{0, 0}, {2, 0}, {2, 1}}}},
        {Never, Never, 20, NeverAtLeast, {0, 0}, 3, {{{1, 0}, {0, 2}, {1, 2}}}},
        {Never, Never, NeverAtLeast, 10, {0, 0}, 2, {{{1, 1}, {2, 1}}}},
        {Never, Never, 20, NeverAtLeast, {0, 0}, 2, {{{0, 1}, {0, 2}}}},
    }},
}};

} // namespace

const TurnRule* FindTurnRule(int kind, int fromOrientation) {
    if (kind < 1 || kind >= SquareKind || fromOrientation < 1 ||
        fromOrientation > OrientationCount) {
        return nullptr;
    }
    return &Rules[kind - 1][fromOrientation - 1];
}

} // namespace padanka
