// Saved games for the scripts that play the real program.
//   saved_game_tool show FILE           reads the file as the game opens it and
//                                       prints score, level, piece and cells
//   saved_game_tool well FILE           prints the well's rows, one line each
//                                       from the top: '#' for an occupied cell
//   saved_game_tool ending FILE SCORE   writes a game of that score whose
//                                       falling square lands at the next tick on
//                                       a board filled up to its entry, so the
//                                       next piece cannot enter: game over
//   saved_game_tool row FILE            writes a game whose falling square
//                                       falls four rows, lands at the fifth
//                                       tick (2.5 s) and fills the bottom
//                                       row, which is removed
//   saved_game_tool sample FILE         writes a game of 4321 points with blocks
//                                       in rows 14 to 20 and a T entering at
//                                       the top, 13 steps (6 s) above them
// A file the game would refuse prints the game's message and exits 1.
#include "file_tool_main.h"
#include "records/saved_game.h"
#include "support/plain_game.h"

#include <algorithm>
#include <cstdio>

namespace {

using namespace padanka;

int Show(const std::filesystem::path& file) {
    const TSavedGame game = ReadSavedGameFile(file);
    std::printf("score %d level %d piece %d/%d at %d,%d cells %ld\n", game.Score, game.Level,
                int(game.Piece.Kind), game.Piece.Orientation, game.Piece.Column, game.Piece.Row,
                long(std::count(game.Cells.begin(), game.Cells.end(), true)));
    return 0;
}

int PrintWell(const std::filesystem::path& file) {
    const TSavedGame game = ReadSavedGameFile(file);
    for (int row = 1; row <= BoardCells::RowCount; ++row) {
        for (int column = 1; column <= BoardCells::ColumnCount; ++column) {
            std::printf("%c", game.Cells[BoardCells::IndexOf(column, row)] ? '#' : '.');
        }
        std::printf("\n");
    }
    return 0;
}

// The piece drawn into the well, as the game keeps it, and the game saved.
int SaveWithItsPiece(const std::filesystem::path& file, GameState& state) {
    state.Piece.Draw(state.Board);
    SaveGameFile(file, state);
    return 0;
}

// Every row below the square is full but for its first column, so no row
// clears when the square lands.
int WriteEnding(const std::filesystem::path& file, std::int32_t score) {
    test::PlainGame game;
    GameState& state = game.State();
    state.Scores.Score = score;
    state.Scores.Level = 1;
    for (int row = 3; row <= BoardCells::RowCount; ++row) {
        for (int column = 2; column <= BoardCells::ColumnCount; ++column) {
            state.Board.Show(column, row);
        }
    }
    state.Piece = TPiece{.Row = 1, .Column = 4, .Orientation = 1, .Kind = PieceKind::Square};
    return SaveWithItsPiece(file, state);
}

// The bottom row is full but for the two columns the square fills. The square
// lands once the dialog that opened the game has long gone.
int WriteRow(const std::filesystem::path& file) {
    test::PlainGame game;
    GameState& state = game.State();
    state.Scores.Level = 1;
    for (int column = 1; column <= BoardCells::ColumnCount; ++column) {
        if (column != 5 && column != 6) {
            state.Board.Show(column, BoardCells::RowCount);
        }
    }
    state.Piece = TPiece{
        .Row = BoardCells::RowCount - 5, .Column = 5, .Orientation = 1, .Kind = PieceKind::Square};
    return SaveWithItsPiece(file, state);
}

// No row is full, so the blocks stay as they are until the T gets there.
int WriteSample(const std::filesystem::path& file) {
    test::PlainGame game;
    GameState& state = game.State();
    state.Scores.Score = 4321;
    state.Scores.Level = 1;
    for (int row = 14; row <= BoardCells::RowCount; ++row) {
        for (int column = 1; column <= BoardCells::ColumnCount; ++column) {
            if ((column + row) % 3 != 0) {
                state.Board.Show(column, row);
            }
        }
    }
    state.Piece = TPiece{.Row = 1, .Column = 4, .Orientation = 1, .Kind = PieceKind::T};
    return SaveWithItsPiece(file, state);
}

int Run(const QStringList& arguments) {
    const QString command = arguments.value(1);
    const std::filesystem::path file = arguments.value(2).toStdString();
    if (command == QLatin1String("show") && arguments.size() == 3) {
        return Show(file);
    }
    if (command == QLatin1String("ending") && arguments.size() == 4) {
        return WriteEnding(file, arguments[3].toInt());
    }
    if (command == QLatin1String("row") && arguments.size() == 3) {
        return WriteRow(file);
    }
    if (command == QLatin1String("well") && arguments.size() == 3) {
        return PrintWell(file);
    }
    if (command == QLatin1String("sample") && arguments.size() == 3) {
        return WriteSample(file);
    }
    std::fprintf(stderr, "usage: saved_game_tool show|well|ending|row|sample FILE [SCORE]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    return padanka::test::RunFileTool(argc, argv, Run);
}
