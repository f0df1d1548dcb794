/*
 * Turns a game into a fixed-size record and back, and refuses records that could not be played.
 * Saving captures the state, encodes it and only then touches the file; loading reads, decodes and
 * checks before it returns anything. Decoding itself judges nothing, so a record from outside has
 * to pass CheckSavedGame before its piece is used. The offset tables serve both directions, which
 * keeps them in step.
 */
#include "records/saved_game.h"

#include "engine/piece.h"
#include "engine/shapes.h"
#include "flow/game_state.h"
#include "platform/files/little_endian.h"
#include "platform/files/record_file.h"
#include "platform/system/error.h"

namespace padanka {
namespace {

// Where each field stands in the record; reading and writing both follow these.
struct ScoreField {
    std::size_t At;
    // A pointer to member lets one loop write the field from a constant game and another fill it
    // in.
    std::int32_t TSavedGame::*Field;
};
constexpr std::array<ScoreField, 2> ScoreFields{{{0, &TSavedGame::Score}, {4, &TSavedGame::Level}}};

struct PieceField {
    std::size_t At;
    std::int32_t TPiece::*Field;
};
// The kind stands apart from the table because it is an enumeration and needs a cast each way,
// while PieceFields can point only at 32-bit integers.
constexpr std::size_t KindAt = 8;
constexpr std::array<PieceField, 5> PieceFields{{
    {12, &TPiece::Orientation},
    {16, &TPiece::Column},
    {20, &TPiece::Row},
    {24, &TPiece::BottomRow},
    {28, &TPiece::RightColumn},
}};
constexpr std::size_t GameOverAt = 32;
// The flag before the cells takes a single byte, so they start at the odd offset 33. One byte a
// cell, they run to 232, which leaves 233 to 235 of the 236 bytes unused.
constexpr std::size_t CellsAt = 33;

// The record's coordinates come from a file: compared in 64 bits so that no
// value can overflow on the way.
bool OnBoard(std::int64_t column, std::int64_t row) {
    return column >= 1 && column <= BoardCells::ColumnCount && row >= 1 &&
           row <= BoardCells::RowCount;
}

// BottomRow and RightColumn are stored though they follow from the position and shape, so they
// must agree: Row 5 with a shape whose Bottom is 1 demands BottomRow 6. The cells are checked
// first, which keeps far-off positions out of the plain sums below.
std::optional<std::string> CheckPlacement(const TPiece& piece, const Shape& shape) {
    for (const CellOffset& cell : shape.Cells) {
        if (!OnBoard(std::int64_t(piece.Column) + cell.Column,
                     std::int64_t(piece.Row) + cell.Row)) {
            return "dílek ve sloupci " + std::to_string(piece.Column) + " a řádku " +
                   std::to_string(piece.Row) + " vyčnívá z hrací plochy";
        }
    }
    if (piece.BottomRow != piece.Row + shape.Bottom) {
        return "spodní řádek dílku je " + std::to_string(piece.BottomRow) +
               ", podle tvaru má být " + std::to_string(piece.Row + shape.Bottom);
    }
    if (piece.RightColumn != piece.Column + shape.Right) {
        return "pravý sloupec dílku je " + std::to_string(piece.RightColumn) +
               ", podle tvaru má být " + std::to_string(piece.Column + shape.Right);
    }
    return std::nullopt;
}

} // namespace

SavedGameBytes EncodeSavedGame(const TSavedGame& game) {
    // The braces zero the whole array, and the bytes after the cells rely on it because no later
    // step writes them.
    SavedGameBytes bytes{};
    for (const ScoreField& field : ScoreFields) {
        PutInt32(bytes, field.At, game.*field.Field);
    }
    PutInt32(bytes, KindAt, std::int32_t(game.Piece.Kind));
    for (const PieceField& field : PieceFields) {
        PutInt32(bytes, field.At, game.Piece.*field.Field);
    }
    bytes[GameOverAt] = game.Piece.GameOver ? 1 : 0;
    for (std::size_t i = 0; i < game.Cells.size(); ++i) {
        bytes[CellsAt + i] = game.Cells[i] ? 1 : 0;
    }
    return bytes;
}

TSavedGame DecodeSavedGame(std::span<const std::uint8_t, SavedGameSize> bytes) {
    TSavedGame game;
    for (const ScoreField& field : ScoreFields) {
        game.*field.Field = GetInt32(bytes, field.At);
    }
    // Any number fits the kind's type; CheckSavedGame refuses those that name no piece.
    game.Piece.Kind = PieceKind(GetInt32(bytes, KindAt));
    for (const PieceField& field : PieceFields) {
        game.Piece.*field.Field = GetInt32(bytes, field.At);
    }
    game.Piece.GameOver = bytes[GameOverAt] != 0;
    for (std::size_t i = 0; i < game.Cells.size(); ++i) {
        game.Cells[i] = bytes[CellsAt + i] != 0;
    }
    return game;
}

// The order matters: kind and orientation are proved in range before FindShape is asked, because
// its answer is dereferenced at once. The first fault found is the one reported; a score or level
// of 0 passes.
std::optional<std::string> CheckSavedGame(const TSavedGame& game) {
    if (game.Score < 0) {
        return "skóre je záporné (" + std::to_string(game.Score) + ")";
    }
    if (game.Level < 0) {
        return "úroveň je záporná (" + std::to_string(game.Level) + ")";
    }
    if (!IsPieceKind(game.Piece.Kind)) {
        return "druh dílku je " + std::to_string(std::int32_t(game.Piece.Kind)) +
               ", smí být 1 až " + std::to_string(KindCount);
    }
    if (game.Piece.Orientation < 1 || game.Piece.Orientation > OrientationCount) {
        return "natočení dílku je " + std::to_string(game.Piece.Orientation) + ", smí být 1 až " +
               std::to_string(OrientationCount);
    }
    return CheckPlacement(game.Piece, *FindShape(game.Piece.Kind, game.Piece.Orientation));
}

void SaveGameFile(const std::filesystem::path& file, const GameState& state) {
    const SavedGameBytes record = EncodeSavedGame(CaptureSavedGame(state));
    WriteFileAtomically(file, Bytes(record.begin(), record.end()));
}

TSavedGame ReadSavedGameFile(const std::filesystem::path& file) {
    const Bytes bytes = ReadFileStart(file, SavedGameSize);
    // The span takes its length on trust from SavedGameSize, so ReadFileStart must have delivered
    // all 236 bytes by now.
    const TSavedGame game =
        DecodeSavedGame(std::span<const std::uint8_t, SavedGameSize>(bytes.data(), SavedGameSize));
    if (const std::optional<std::string> fault = CheckSavedGame(game)) {
        throw PlatformError("Vadná uložená hra", file, *fault);
    }
    return game;
}

} // namespace padanka
