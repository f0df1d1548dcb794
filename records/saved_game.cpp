#include "records/saved_game.h"

#include "engine/shapes.h"
#include "flow/game_state.h"
#include "platform/error.h"
#include "platform/record_file.h"
#include "records/little_endian.h"

namespace padanka {
namespace {

constexpr std::size_t ScoreAt = 0;
constexpr std::size_t LevelAt = 4;
constexpr std::size_t KindAt = 8;
constexpr std::size_t OrientationAt = 12;
constexpr std::size_t ColumnAt = 16;
constexpr std::size_t RowAt = 20;
constexpr std::size_t BottomRowAt = 24;
constexpr std::size_t RightColumnAt = 28;
constexpr std::size_t GameOverAt = 32;
constexpr std::size_t CellsAt = 33;

// The record's coordinates come from a file: compared in 64 bits so that no
// value can overflow on the way.
bool OnBoard(std::int64_t column, std::int64_t row) {
    return column >= 1 && column <= BoardCells::ColumnCount && row >= 1 &&
           row <= BoardCells::RowCount;
}

std::optional<std::string> CheckPlacement(const TSavedGame& game, const Shape& shape) {
    for (const CellOffset& cell : shape.cells) {
        if (!OnBoard(std::int64_t(game.Column) + cell.column, std::int64_t(game.Row) + cell.row)) {
            return "dílek ve sloupci " + std::to_string(game.Column) + " a řádku " +
                   std::to_string(game.Row) + " vyčnívá z hrací plochy";
        }
    }
    if (game.BottomRow != game.Row + shape.bottom) {
        return "spodní řádek dílku je " + std::to_string(game.BottomRow) + ", podle tvaru má být " +
               std::to_string(game.Row + shape.bottom);
    }
    if (game.RightColumn != game.Column + shape.right) {
        return "pravý sloupec dílku je " + std::to_string(game.RightColumn) +
               ", podle tvaru má být " + std::to_string(game.Column + shape.right);
    }
    return std::nullopt;
}

} // namespace

SavedGameBytes EncodeSavedGame(const TSavedGame& game) {
    SavedGameBytes bytes{};
    PutInt32(bytes, ScoreAt, game.Score);
    PutInt32(bytes, LevelAt, game.Level);
    PutInt32(bytes, KindAt, game.Kind);
    PutInt32(bytes, OrientationAt, game.Orientation);
    PutInt32(bytes, ColumnAt, game.Column);
    PutInt32(bytes, RowAt, game.Row);
    PutInt32(bytes, BottomRowAt, game.BottomRow);
    PutInt32(bytes, RightColumnAt, game.RightColumn);
    bytes[GameOverAt] = game.GameOver ? 1 : 0;
    for (std::size_t i = 0; i < game.Cells.size(); ++i) {
        bytes[CellsAt + i] = game.Cells[i] ? 1 : 0;
    }
    return bytes;
}

TSavedGame DecodeSavedGame(std::span<const std::uint8_t, SavedGameSize> bytes) {
    TSavedGame game;
    game.Score = GetInt32(bytes, ScoreAt);
    game.Level = GetInt32(bytes, LevelAt);
    game.Kind = GetInt32(bytes, KindAt);
    game.Orientation = GetInt32(bytes, OrientationAt);
    game.Column = GetInt32(bytes, ColumnAt);
    game.Row = GetInt32(bytes, RowAt);
    game.BottomRow = GetInt32(bytes, BottomRowAt);
    game.RightColumn = GetInt32(bytes, RightColumnAt);
    game.GameOver = bytes[GameOverAt] != 0;
    for (std::size_t i = 0; i < game.Cells.size(); ++i) {
        game.Cells[i] = bytes[CellsAt + i] != 0;
    }
    return game;
}

std::optional<std::string> CheckSavedGame(const TSavedGame& game) {
    if (game.Score < 0) {
        return "skóre je záporné (" + std::to_string(game.Score) + ")";
    }
    if (game.Level < 0) {
        return "úroveň je záporná (" + std::to_string(game.Level) + ")";
    }
    if (game.Kind < 1 || game.Kind > KindCount) {
        return "druh dílku je " + std::to_string(game.Kind) + ", smí být 1 až " +
               std::to_string(KindCount);
    }
    if (game.Orientation < 1 || game.Orientation > OrientationCount) {
        return "natočení dílku je " + std::to_string(game.Orientation) + ", smí být 1 až " +
               std::to_string(OrientationCount);
    }
    return CheckPlacement(game, *FindShape(game.Kind, game.Orientation));
}

TSavedGame CaptureSavedGame(const GameState& state) {
    const TPiece& piece = state.Piece;
    TSavedGame game;
    game.Score = state.Scores.Score;
    game.Level = state.Scores.Level;
    game.Kind = piece.Kind;
    game.Orientation = piece.Orientation;
    game.Column = piece.Column;
    game.Row = piece.Row;
    game.BottomRow = piece.BottomRow;
    game.RightColumn = piece.RightColumn;
    game.GameOver = piece.GameOver;
    for (int i = 0; i < BoardCells::CellCount; ++i) {
        game.Cells[i] = state.Board.At(i).IsShown();
    }
    return game;
}

void SaveGameFile(const std::filesystem::path& file, const GameState& state) {
    const SavedGameBytes record = EncodeSavedGame(CaptureSavedGame(state));
    WriteFileAtomically(file, Bytes(record.begin(), record.end()));
}

TSavedGame ReadSavedGameFile(const std::filesystem::path& file) {
    const Bytes bytes = ReadFileStart(file, SavedGameSize);
    const TSavedGame game =
        DecodeSavedGame(std::span<const std::uint8_t, SavedGameSize>(bytes.data(), SavedGameSize));
    if (const std::optional<std::string> fault = CheckSavedGame(game)) {
        throw PlatformError("Vadná uložená hra", file, *fault);
    }
    return game;
}

void ApplySavedGame(const TSavedGame& game, GameState& state) {
    state.Scores.Score = game.Score;
    state.Scores.Level = game.Level;
    state.Scores.ShowScore();
    state.Scores.ShowLevel();
    TPiece& piece = state.Piece;
    piece.Kind = game.Kind;
    piece.Orientation = game.Orientation;
    piece.Column = game.Column;
    piece.Row = game.Row;
    piece.BottomRow = game.BottomRow;
    piece.RightColumn = game.RightColumn;
    piece.GameOver = game.GameOver;
    for (int i = 0; i < BoardCells::CellCount; ++i) {
        Cell& cell = state.Board.At(i);
        if (game.Cells[i]) {
            cell.Show();
        } else {
            cell.Hide();
        }
    }
}

} // namespace padanka
