/*
 * Checks the saved game record from its bytes up to whole games. Game builds a GameState on plain
 * cells, a text display and a manual clock; a test fills one, saves or encodes it, and opens the
 * file in a second Game to compare the two. Open reads and checks before it applies anything, and
 * the refusal cases depend on that order. The remaining tests pin the byte layout, walk the
 * positions a piece can reach and make a save fail.
 */
#include "flow/game_state.h"
#include "platform/files/record_file.h"
#include "platform/system/error.h"
#include "platform/timer/fall_timer.h"
#include "records/saved_game.h"
#include "support/board_fixture.h"
#include "support/byte_files.h"
#include "support/fakes.h"
#include "support/piece_kinds.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <tuple>

namespace padanka::test {
namespace {

// A game over plain flag cells whose display remembers what it shows.
struct Game {
    // state is declared last because it is built on display and timer. The board is attached to
    // cells of this same object, so a Game has to stay where it was built.
    Game() : state(display, timer) {
        for (int i = 0; i < BoardCells::CellCount; ++i) {
            state.Board.Attach(i, cells[i]);
        }
    }
    // Score digits then level digits, each highest place first.
    std::string Shown() const { return display.score + display.level; }

    TextScoreDisplay display;
    ManualClock clock;
    FallTimer timer{clock};
    std::array<FlagCell, BoardCells::CellCount> cells;
    GameState state;
};

// A game in progress: settled blocks and a J standing on its side.
void StartGame(Game& game) {
    // The fields are set directly and no digit is shown, which lets a refused open be recognised
    // later by an empty Shown(). Level 3 fits the score: 23456 / 10000 + 1.
    game.state.Scores.Score = 23456;
    game.state.Scores.Level = 3;
    Fill(game.state.Board, {{1, 20}, {2, 20}, {2, 19}, {10, 20}, {7, 18}});
    game.state.Piece = TPiece{.Row = 5, .Column = 2, .Orientation = 3, .Kind = PieceKind::J};
    game.state.Piece.Draw(game.state.Board);
}

// Lowest byte first: 0x0A0B at offset 4 writes 0B 0A 00 00 into bytes 4 to 7. at() throws when the
// field would run past the end.
void PutLe32(Bytes& bytes, std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        bytes.at(offset + i) = std::uint8_t(value >> (8 * i));
    }
}

// What the open command does with the record layer: read and check, then apply.
void Open(const std::filesystem::path& file, GameState& state) {
    ApplySavedGame(ReadSavedGameFile(file), state);
}

TEST(SavedGameFile, EveryFieldStandsAtItsOffsetLittleEndian) {
    struct Field {
        std::size_t offset;
        // Returns the member by reference, so that one loop can set the field and write the same
        // value into the expected bytes.
        std::int32_t& (*member)(TSavedGame&);
        std::uint32_t value;
    };
    // An L lying flat at column 4, row 7: every value differs (the L is 5), so
    // no two fields can trade places unnoticed.
    const Field fields[] = {
        {0, [](TSavedGame& g) -> std::int32_t& { return g.Score; }, 0x12345678},
        {4, [](TSavedGame& g) -> std::int32_t& { return g.Level; }, 0x0000'0A0B},
        {12, [](TSavedGame& g) -> std::int32_t& { return g.Piece.Orientation; }, 2},
        {16, [](TSavedGame& g) -> std::int32_t& { return g.Piece.Column; }, 4},
        {20, [](TSavedGame& g) -> std::int32_t& { return g.Piece.Row; }, 7},
        {24, [](TSavedGame& g) -> std::int32_t& { return g.Piece.BottomRow; }, 8},
        {28, [](TSavedGame& g) -> std::int32_t& { return g.Piece.RightColumn; }, 6},
    };
    const std::pair<int, int> occupied[] = {{1, 1}, {1, 20}, {2, 1}, {10, 20}};

    TSavedGame game;
    Bytes expected(SavedGameSize, 0);
    for (const Field& field : fields) {
        field.member(game) = std::int32_t(field.value);
        PutLe32(expected, field.offset, field.value);
    }
    game.Piece.Kind = PieceKind::L;
    PutLe32(expected, 8, 5);
    game.Piece.GameOver = true;
    expected[32] = 1;
    for (auto [column, row] : occupied) {
        game.Cells[BoardCells::IndexOf(column, row)] = true;
    }
    // Cells follow the flag at 32 column by column, twenty rows each: column 2, row 1 is 33 + 20 =
    // 53, and column 10, row 20 is 33 + 199 = 232. Three padding bytes then make up the 236.
    for (std::size_t offset : {33, 52, 53, 232}) {
        expected[offset] = 1;
    }

    const SavedGameBytes encoded = EncodeSavedGame(game);
    EXPECT_EQ(Bytes(encoded.begin(), encoded.end()), expected);
    EXPECT_EQ(DecodeSavedGame(
                  std::span<const std::uint8_t, SavedGameSize>(expected.data(), SavedGameSize)),
              game);
    EXPECT_EQ(CheckSavedGame(game), std::nullopt);
}

TEST(SavedGameFile, SaveThenOpenRestoresScoreLevelPieceAndBoard) {
    TempFolder folder;
    const std::filesystem::path file = folder.Path() / "hra.pds";
    Game saved;
    StartGame(saved);
    SaveGameFile(file, saved.state);

    const Bytes bytes = ReadBytes(file);
    ASSERT_EQ(bytes.size(), SavedGameSize);
    EXPECT_EQ(Bytes(bytes.end() - 3, bytes.end()), Bytes(3, 0)) << "padding";

    Game opened;
    Open(file, opened.state);
    EXPECT_EQ(CaptureSavedGame(opened.state), CaptureSavedGame(saved.state));
    EXPECT_EQ(opened.Shown(), "02345603");
    EXPECT_EQ(opened.timer.Interval(), LevelInterval(3));

    // The opened piece moves on from where it stood, taking its own cells along.
    RecordingCues cues;
    // Both pieces go one row down and take one turn. A piece that did not know its own cells would
    // leave blocks behind or collide with itself, and the count would no longer be 9: five settled
    // and four of the J.
    for (Game* game : {&saved, &opened}) {
        game->state.Piece.Move(0, 1, 0, game->state.Board, cues);
        game->state.Piece.Move(0, 0, -1, game->state.Board, cues);
    }
    EXPECT_EQ(Occupied(opened.state.Board), Occupied(saved.state.Board));
    EXPECT_EQ(Occupied(opened.state.Board).size(), 9u);
}

TEST(SavedGameFile, AnyNonZeroCellByteOpensAsOccupiedAndOnly236BytesCount) {
    TempFolder folder;
    const std::filesystem::path file = folder.Path() / "hra.pds";
    Game saved;
    StartGame(saved);
    const SavedGameBytes record = EncodeSavedGame(CaptureSavedGame(saved.state));
    Bytes bytes(record.begin(), record.end());
    // Column 5, row 10 is byte 33 + 89 = 122, and its 2 counts as occupied just like a 1. The 40
    // bytes added after the record must be ignored.
    bytes[33 + BoardCells::IndexOf(5, 10)] = 2;
    bytes.insert(bytes.end(), 40, 0xFF);
    WriteBytes(file, bytes);

    Game opened;
    Open(file, opened.state);
    CellSet expected = Occupied(saved.state.Board);
    expected.insert({5, 10});
    EXPECT_EQ(Occupied(opened.state.Board), expected);
}

TEST(SavedGameFile, RefusedRecordNamesFileAndReasonAndChangesNothing) {
    struct Case {
        const char* what;
        std::function<void(Bytes&)> spoil;
        const char* reason;
    };
    // Gives back a function that overwrites one 32-bit field of the record; [=] copies offset and
    // value, which are gone by the time it runs.
    const auto set = [](std::size_t offset, std::int32_t value) {
        return [=](Bytes& bytes) { PutLe32(bytes, offset, std::uint32_t(value)); };
    };
    // The record below is a line lying flat at column 3, row 10.
    const Case cases[] = {
        {"235 bytes", [](Bytes& bytes) { bytes.pop_back(); }, "krátký"},
        {"negative score", set(0, -1), "skóre je záporné (-1)"},
        {"negative level", set(4, -1), "úroveň je záporná (-1)"},
        {"kind 0", set(8, 0), "druh dílku je 0, smí být 1 až 7"},
        {"kind 8", set(8, 8), "druh dílku je 8, smí být 1 až 7"},
        {"orientation 0", set(12, 0), "natočení dílku je 0, smí být 1 až 4"},
        {"square turned 5",
         [&](Bytes& bytes) {
             set(8, std::int32_t(PieceKind::Square))(bytes);
             set(12, 5)(bytes);
         },
         "natočení dílku je 5, smí být 1 až 4"},
        {"off the right", set(16, 8), "dílek ve sloupci 8 a řádku 10 vyčnívá z hrací plochy"},
        {"off the left", set(16, 0), "vyčnívá z hrací plochy"},
        {"below the floor", set(20, 21), "vyčnívá z hrací plochy"},
        {"column overflowing", set(16, INT_MAX), "vyčnívá z hrací plochy"},
        {"stood up without its bottom row", set(12, 2),
         "spodní řádek dílku je 10, podle tvaru má být 13"},
        {"bottom row", set(24, 11), "spodní řádek dílku je 11, podle tvaru má být 10"},
        {"right column", set(28, 5), "pravý sloupec dílku je 5, podle tvaru má být 6"},
    };
    TempFolder folder;
    const std::filesystem::path file = folder.Path() / "vadná.pds";
    TSavedGame valid{.Score = 100,
                     .Level = 1,
                     .Piece = {.Row = 10,
                               .BottomRow = 10,
                               .Column = 3,
                               .RightColumn = 6,
                               .Orientation = 1,
                               .Kind = PieceKind::Line}};
    valid.Cells[BoardCells::IndexOf(3, 10)] = true;
    ASSERT_EQ(CheckSavedGame(valid), std::nullopt);
    const SavedGameBytes record = EncodeSavedGame(valid);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bytes(record.begin(), record.end());
        c.spoil(bytes);
        WriteBytes(file, bytes);
        Game game;
        StartGame(game);
        const TSavedGame before = CaptureSavedGame(game.state);
        try {
            Open(file, game.state);
            ADD_FAILURE() << "opened";
        } catch (const PlatformError& error) {
            EXPECT_EQ(error.File(), file);
            EXPECT_NE(std::string(error.what()).find(PathUtf8(file)), std::string::npos);
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
        }
        EXPECT_EQ(CaptureSavedGame(game.state), before);
        EXPECT_EQ(game.Shown(), "") << "no digit was shown";
    }
}

// Walks every place each kind can reach from its entry by the player's moves on
// an empty board: a game saved at any of them opens again.
TEST(SavedGameFile, EveryPositionOfPlayPassesTheCheck) {
    RecordingCues cues;
    Game game;
    // One column left, one right, one row down, one turn: the column, row and turn handed to Move.
    const std::tuple<int, int, int> steps[] = {{-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}};
    for (PieceKind kind : EveryKind) {
        for (int orientation = 1; orientation <= 4; ++orientation) {
            std::set<std::tuple<int, int, int>> seen;
            std::vector<TPiece> open;
            TPiece entry{.Row = 1, .Column = 4, .Orientation = orientation, .Kind = kind};
            entry.Draw(game.state.Board);
            open.push_back(entry);
            while (!open.empty()) {
                const TPiece piece = open.back();
                open.pop_back();
                // Positions are reached along many paths; dropping the ones already seen is what
                // ends the walk.
                if (!seen.insert({piece.Column, piece.Row, piece.Orientation}).second) {
                    continue;
                }
                game.state.Piece = piece;
                const std::optional<std::string> fault =
                    CheckSavedGame(CaptureSavedGame(game.state));
                EXPECT_EQ(fault, std::nullopt) << kind << " at " << piece.Column << "," << piece.Row
                                               << " turned " << piece.Orientation;
                for (auto [column, row, turn] : steps) {
                    // Clears what the previous step drew, so that the piece is stopped by the
                    // edges of the board and not by its own old cells.
                    game.state.Board.EmptyAll();
                    TPiece moved = piece;
                    moved.Draw(game.state.Board);
                    moved.Move(column, row, turn, game.state.Board, cues);
                    open.push_back(moved);
                }
            }
            // Guards against a walk that ends near its entry and would pass having checked next to
            // nothing.
            EXPECT_GT(seen.size(), 50u);
        }
    }
}

TEST(SavedGameFile, FailedSaveLeavesTheExistingFileUntouched) {
    TempFolder folder;
    // A name of the longest length a folder entry may have leaves no room for
    // the temporary file beside it, so the save fails even for root.
    const std::filesystem::path file = folder.Path() / (std::string(251, 'h') + ".pds");
    // As long as a real save but filled with 7, so even a partial overwrite would show.
    const Bytes old(SavedGameSize, 7);
    WriteBytes(file, old);
    // Proves that the 255 byte name itself can be written, so that the later failure comes from
    // the save.
    ASSERT_EQ(ReadBytes(file), old);

    Game game;
    StartGame(game);
    EXPECT_THROW(SaveGameFile(file, game.state), PlatformError);
    EXPECT_EQ(ReadBytes(file), old);
    // The one entry is the old file, so no temporary file was left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

} // namespace
} // namespace padanka::test
