#pragma once

#include "flow/game_snapshot.h"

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

// The 236-byte record; the three bytes after the cells are written as zero.
SavedGameBytes EncodeSavedGame(const TSavedGame& game);
// Any cell byte other than 0 is an occupied cell.
TSavedGame DecodeSavedGame(std::span<const std::uint8_t, SavedGameSize> bytes);

// Says in Czech what makes a record unfit to play (a piece the game cannot
// have, cells off the board, a negative score or level), or nothing when it
// is fit. Every game the game itself saves is fit.
std::optional<std::string> CheckSavedGame(const TSavedGame& game);

// Writes the game atomically: a failure leaves an existing file as it was.
void SaveGameFile(const std::filesystem::path& file, const GameState& state);

// Reads the first 236 bytes of the file and checks them; throws PlatformError
// naming the file when it cannot be read or the record is unfit, before the
// caller has changed anything.
TSavedGame ReadSavedGameFile(const std::filesystem::path& file);

} // namespace padanka
