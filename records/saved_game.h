#pragma once

#include "engine/board.h"
#include "engine/piece.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace padanka {

struct GameState;

inline constexpr std::size_t SavedGameSize = 236;
using SavedGameBytes = std::array<std::uint8_t, SavedGameSize>;

// A game as the player saves it: score, level, where the falling piece stands,
// and the occupancy of every board cell in BoardCells order (the piece's own
// four cells among them). The next piece is not part of it.
struct TSavedGame {
    std::int32_t Score = 0;
    std::int32_t Level = 0;
    TPiece Piece;
    std::array<bool, BoardCells::CellCount> Cells{};

    bool operator==(const TSavedGame&) const = default;
};

// The 236-byte record; the three bytes after the cells are written as zero.
SavedGameBytes EncodeSavedGame(const TSavedGame& game);
// Any cell byte other than 0 is an occupied cell.
TSavedGame DecodeSavedGame(std::span<const std::uint8_t, SavedGameSize> bytes);

// Says in Czech what makes a record unfit to play (a piece the game cannot
// have, cells off the board, a negative score or level), or nothing when it
// is fit. Every game the game itself saves is fit.
std::optional<std::string> CheckSavedGame(const TSavedGame& game);

TSavedGame CaptureSavedGame(const GameState& state);

// Writes the game atomically: a failure leaves an existing file as it was.
void SaveGameFile(const std::filesystem::path& file, const GameState& state);

// Reads the first 236 bytes of the file and checks them; throws PlatformError
// naming the file when it cannot be read or the record is unfit, before the
// caller has changed anything.
TSavedGame ReadSavedGameFile(const std::filesystem::path& file);

// Score and level (shown, with the fall interval), the piece's fields and every
// board cell from the record.
void ApplySavedGame(const TSavedGame& game, GameState& state);

} // namespace padanka
