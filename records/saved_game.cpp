#include "records/saved_game.h"

#include "engine/piece.h"
#include "engine/shapes.h"
#include "flow/game_state.h"
#include "platform/error.h"
#include "platform/record_file.h"
#include "records/little_endian.h"

namespace padanka {
namespace {

// Where each 32-bit field stands in the record; the one table that both
// reading and writing follow.
struct Int32Field {
    std::size_t At;
    std::int32_t TSavedGame::*Field;
};
constexpr std::array<Int32Field, 8> Int32Fields{{
    {0, &TSavedGame::Score},
    {4, &TSavedGame::Level},
    {8, &TSavedGame::Kind},
    {12, &TSavedGame::Orientation},
    {16, &TSavedGame::Column},
    {20, &TSavedGame::Row},
    {24, &TSavedGame::BottomRow},
    {28, &TSavedGame::RightColumn},
}};
constexpr std::size_t GameOverAt = 32;
constexpr std::size_t CellsAt = 33;

// The record's fields that are the falling piece's own.
struct PieceField {
    std::int32_t TSavedGame::*Saved;
    std::int32_t TPiece::*Piece;
};
constexpr std::array<PieceField, 6> PieceFields{{
    {&TSavedGame::Kind, &TPiece::Kind},
    {&TSavedGame::Orientation, &TPiece::Orientation},
    {&TSavedGame::Column, &TPiece::Column},
    {&TSavedGame::Row, &TPiece::Row},
    {&TSavedGame::BottomRow, &TPiece::BottomRow},
    {&TSavedGame::RightColumn, &TPiece::RightColumn},
}};

// The record's coordinates come from a file: compared in 64 bits so that no
// value can overflow on the way.
bool OnBoard(std::int64_t column, std::int64_t row) {
    return column >= 1 && column <= BoardCells::ColumnCount && row >= 1 &&
           row <= BoardCells::RowCount;
}

std::optional<std::string> CheckPlacement(const TSavedGame& game, const Shape& shape) {
    for (const CellOffset& cell : shape.Cells) {
        if (!OnBoard(std::int64_t(game.Column) + cell.Column, std::int64_t(game.Row) + cell.Row)) {
            return "dílek ve sloupci " + std::to_string(game.Column) + " a řádku " +
                   std::to_string(game.Row) + " vyčnívá z hrací plochy";
        }
    }
    if (game.BottomRow != game.Row + shape.Bottom) {
        return "spodní řádek dílku je " + std::to_string(game.BottomRow) + ", podle tvaru má být " +
               std::to_string(game.Row + shape.Bottom);
    }
    if (game.RightColumn != game.Column + shape.Right) {
        return "pravý sloupec dílku je " + std::to_string(game.RightColumn) +
               ", podle tvaru má být " + std::to_string(game.Column + shape.Right);
    }
    return std::nullopt;
}

} // namespace

SavedGameBytes EncodeSavedGame(const TSavedGame& game) {
    SavedGameBytes bytes{};
    for (const Int32Field& field : Int32Fields) {
        PutInt32(bytes, field.At, game.*field.Field);
    }
    bytes[GameOverAt] = game.GameOver ? 1 : 0;
    for (std::size_t i = 0; i < game.Cells.size(); ++i) {
        bytes[CellsAt + i] = game.Cells[i] ? 1 : 0;
    }
    return bytes;
}

TSavedGame DecodeSavedGame(std::span<const std::uint8_t, SavedGameSize> bytes) {
    TSavedGame game;
    for (const Int32Field& field : Int32Fields) {
        game.*field.Field = GetInt32(bytes, field.At);
    }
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
    for (const PieceField& field : PieceFields) {
        game.*field.Saved = piece.*field.Piece;
    }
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
    for (const PieceField& field : PieceFields) {
        piece.*field.Piece = game.*field.Saved;
    }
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
