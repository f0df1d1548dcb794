#pragma once

#include <QRect>
#include <QSize>

#include <array>

// Where the controls stand in the game's dialogs.
namespace padanka::layout {

// The skin dialog "Vybrat skin".
inline constexpr QSize SkinDialogSize{394, 225};
inline constexpr QRect SkinList{15, 9, 363, 175};
inline constexpr int SkinListRowHeight = 16;
inline constexpr QRect SkinOkButton{228, 193, 75, 25};
inline constexpr QRect SkinCancelButton{308, 193, 75, 25};

// The name entry "Jsi elita!": one line of text, "Máš", the place and
// "nejlepší skóre napiš se!", above the name field.
inline constexpr QSize NameEntrySize{197, 92};
inline constexpr int NameEntryTextY = 11;
inline constexpr int NameEntryHaveX = 5;
inline constexpr int NameEntryPlaceX = 33;
inline constexpr int NameEntryPlaceWidth = 17;
inline constexpr int NameEntryRestX = 51;
inline constexpr QRect NameField{6, 34, 185, 21};
inline constexpr QRect NameEntryOkButton{64, 63, 75, 25};

// The high-score table "Ti nejlepší": a heading, then a line a place with its
// number, the name and the score, whose right edge stays put.
inline constexpr QSize TopTableSize{245, 289};
inline constexpr int TopTableHeadingHeight = 37;
inline constexpr std::array<int, 10> TopTableLineY{43, 64, 86, 107, 128, 150, 171, 192, 214, 235};
inline constexpr int TopTablePlaceX = 15;
inline constexpr int TopTableWidePlaceX = 8; // "10." reaches further left
inline constexpr int TopTableNameX = 39;
inline constexpr int TopTableScoreRight = 233;
inline constexpr QRect TopTableOkButton{78, 263, 75, 25};

} // namespace padanka::layout
