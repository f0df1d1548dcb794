// Plays many games through the real windows, engine and flow with a seeded
// random player, and checks the game's rules after every event. Each game has
// its own seed: a broken rule is printed with it, and
//   long_play --games 1 --seed SEED
// replays exactly that game. Every thousand games a line of progress goes to
// the error output.
#include "engine/scoring.h"
#include "engine/shapes.h"
#include "flow/game_flow.h"
#include "flow/keys.h"
#include "records/saved_game.h"
#include "support/game_fixture.h"

#include <QApplication>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>

namespace padanka::test {
namespace {

// A game still going after this many events is given up and counted as unfinished, which makes the
// whole run fail.
constexpr long MaxEventsPerGame = 200000;

// Feeds the program its random numbers from a seed. The generator's sequence is fixed by the C++
// standard but the distribution's is not, so a seed replays the same game only with the same
// standard library.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : generator_(seed) {}
    int Below(int bound) override {
        return std::uniform_int_distribution<int>(0, bound - 1)(generator_);
    }

private:
    std::mt19937_64 generator_;
};

// What the player has done, and so what the game must show.
struct Expected {
    bool started = false;
    bool over = false;
    bool running = false;         // a game runs and is not paused
    bool continueCaption = false; // F3 would resume
    bool canSave = false;
    bool softDrop = false;
    // The score is expected to be baseScore + 5 for each piece in landed + 100 for each row in
    // rows, both counted since the game was started or opened.
    std::int64_t baseScore = 0;
    std::int64_t landed = 0;
    std::int64_t rows = 0;
    std::optional<TSavedGame> saved;
};

struct Totals {
    long games = 0;
    long unfinished = 0;
    long long events = 0;
    long long landed = 0;
    long long rows = 0;
    long long saves = 0;
    long long opens = 0;
    long long newGames = 0;
    long broken = 0;
};

class LongPlay final : public GameFixture {
public:
    // The program folder is made once and lent to each game: the player never
    // changes its skin, sounds or high scores, only the saved game, which every
    // game writes anew before it opens it.
    LongPlay(std::uint64_t seed, Totals& totals, std::unique_ptr<ProgramFolder>& lent)
        : seed_(seed), chooser_(seed ^ 0x9e3779b97f4a7c15ull), pieces_(seed), totals_(totals),
          lent_(lent) {
        folder = std::move(lent_);
    }
    ~LongPlay() override {
        // The program must go before the folder moves away and before pieces_ dies: program
        // belongs to the base class, so without this reset it would outlive the random source
        // handed to it.
        program.reset();
        lent_ = std::move(folder);
    }

    // Plays one game to its end; answers the first broken rule, if any.
    std::optional<std::string> Play() {
        program = std::make_unique<Program>(ShellServices{folder->Path(), folder->UserDataPath(),
                                                          pieces_, player, dialogs, clock, end});
        savedFile_ = QString::fromStdString((folder->Path() / "hra.pds").string());
        try {
            StartNewGame();
            // The check comes before the next event, so event 1 judges the freshly started game
            // and event n the state after n - 1 random events. The event that ends a game is
            // checked too, before the loop breaks.
            for (events_ = 1; events_ <= MaxEventsPerGame; ++events_) {
                if (const auto broken = Check()) {
                    return broken;
                }
                if (expected_.over) {
                    break;
                }
                NextEvent();
            }
            if (events_ > MaxEventsPerGame) {
                ++totals_.unfinished;
            }
        } catch (const std::exception& error) {
            return std::string("the driver met a failure: ") + error.what();
        }
        return std::nullopt;
    }
    long Events() const { return events_; }

private:
    void TestBody() override {}

    void NextEvent() {
        // Out of 1000 picks, 400 let time pass, the next 430 follow the plan if there is one, and
        // the rest are stray keys, pauses, saves, opens and new games. Without a plan, picks from
        // 400 to 859 all press Left.
        const int pick = std::uniform_int_distribution<int>(0, 999)(chooser_);
        // Fall counts the line sounds of a single event, so the calls of earlier ones must be
        // gone.
        player.calls.clear();
        PlanForNewPiece();
        if (pick < 400) {
            Fall();
        } else if (pick < 830 && plan_) {
            StepTowardsPlan();
        } else if (pick < 860) {
            PressKey(Qt::Key_Left);
        } else if (pick < 890) {
            PressKey(Qt::Key_Right);
        } else if (pick < 900) {
            PressKey(Qt::Key_Up);
        } else if (pick < 940) {
            PressKey(Qt::Key_Down);
            // Down speeds up the fall only in a running game; pressed during a pause it changes
            // nothing.
            expected_.softDrop = expected_.softDrop || expected_.running;
        } else if (pick < 970) {
            ReleaseKey(Qt::Key_Down);
            // A release during a pause is not noticed: after Down, F3, release and F3 again, the
            // fast fall is still expected.
            expected_.softDrop = expected_.softDrop && !expected_.running;
        } else if (pick < 990) {
            Pause();
        } else if (pick < 996) {
            Save();
        } else if (pick < 999) {
            Open();
        } else {
            StartNewGame();
        }
    }

    // Random moves alone never fill a row: most pieces are steered to the place
    // a simple greedy player likes best, so rows are cleared and levels rise.
    struct Placement {
        int orientation;
        int column;
    };

    void PlanForNewPiece() {
        const TPiece& piece = State().Piece;
        const std::array<int, 3> now{int(piece.Kind), piece.Row, piece.Column};
        // A smaller row or another kind is taken for a new piece; the row test is what tells apart
        // two pieces of one kind that follow each other.
        const bool fresh = now[1] < plannedFor_[1] || now[0] != plannedFor_[0];
        plannedFor_ = now;
        if (!fresh) {
            return;
        }
        plan_.reset();
        if (std::uniform_int_distribution<int>(0, 9)(chooser_) < 8) {
            plan_ = BestPlacement();
        }
    }

    // Tries each orientation and column, drops the shape straight down from row 1 and keeps the
    // placement whose board Value rates highest. Answers nothing when no placement fits. The way
    // from the piece's present place is not examined, so the plan may turn out unreachable.
    std::optional<Placement> BestPlacement() {
        const TPiece& piece = State().Piece;
        if (FindShape(piece.Kind, piece.Orientation) == nullptr) {
            return std::nullopt;
        }
        std::array<bool, BoardCells::CellCount> settled{};
        for (int i = 0; i < BoardCells::CellCount; ++i) {
            settled[i] = State().Board.At(i).IsShown();
        }
        // The falling piece is drawn on the board like settled cells; left in, it would block its
        // own landing places.
        for (const CellOffset& cell : FindShape(piece.Kind, piece.Orientation)->Cells) {
            settled[BoardCells::IndexOf(piece.Column + cell.Column, piece.Row + cell.Row)] = false;
        }
        const auto free = [&](int column, int row) {
            return BoardCells::Contains(column, row) && !settled[BoardCells::IndexOf(column, row)];
        };
        std::optional<Placement> best;
        int bestValue = std::numeric_limits<int>::min();
        for (int orientation = 1; orientation <= OrientationCount; ++orientation) {
            const Shape& shape = *FindShape(piece.Kind, orientation);
            // Coordinates start at 1 and shape.Right is the offset of the rightmost cell, so with
            // Right 2 the last column tried is ColumnCount - 2.
            for (int column = 1; column + shape.Right <= BoardCells::ColumnCount; ++column) {
                const auto fits = [&](int row) {
                    return std::ranges::all_of(shape.Cells, [&](const CellOffset& cell) {
                        return free(column + cell.Column, row + cell.Row);
                    });
                };
                if (!fits(1)) {
                    continue;
                }
                int row = 1;
                while (fits(row + 1)) {
                    ++row;
                }
                std::array<bool, BoardCells::CellCount> after = settled;
                for (const CellOffset& cell : shape.Cells) {
                    after[BoardCells::IndexOf(column + cell.Column, row + cell.Row)] = true;
                }
                const int value = Value(after);
                // On equal values the earlier placement stays: the lower orientation, then the
                // column further left. A fixed rule here keeps replays alike.
                if (value > bestValue) {
                    bestValue = value;
                    best = Placement{orientation, column};
                }
            }
        }
        return best;
    }

    // The usual weights of a greedy player: full rows good; height, holes and
    // bumps bad.
    static int Value(const std::array<bool, BoardCells::CellCount>& cells) {
        int full = 0;
        for (int row = 1; row <= BoardCells::RowCount; ++row) {
            bool rowFull = true;
            for (int column = 1; column <= BoardCells::ColumnCount; ++column) {
                rowFull = rowFull && cells[BoardCells::IndexOf(column, row)];
            }
            full += rowFull ? 1 : 0;
        }
        int heights = 0;
        int holes = 0;
        int bumps = 0;
        int previous = -1;
        for (int column = 1; column <= BoardCells::ColumnCount; ++column) {
            int height = 0;
            for (int row = 1; row <= BoardCells::RowCount; ++row) {
                if (cells[BoardCells::IndexOf(column, row)]) {
                    // Row 1 is the top, so the first filled cell met sets the height and lower
                    // ones cannot raise it: a cell in the bottom row gives 1.
                    height = std::max(height, BoardCells::RowCount + 1 - row);
                } else if (height > 0) {
                    ++holes;
                }
            }
            heights += height;
            // The first column has no neighbour to its left, marked by previous being -1. Heights
            // 2, 0 and 3 give 2 + 3 = 5.
            bumps += previous < 0 ? 0 : std::abs(height - previous);
            previous = height;
        }
        // One full row, heights summing to 10, one hole and bumps of 3 give 76 - 510 - 36 - 54 =
        // -524.
        return 76 * full - 51 * heights - 36 * holes - 18 * bumps;
    }

    // Presses one key per call. The turn comes before the shift because the planned column belongs
    // to the planned orientation. A blocked key is simply tried again at a later step, while falls
    // bring the piece down meanwhile. Needs plan_ to be set.
    void StepTowardsPlan() {
        const TPiece& piece = State().Piece;
        if (piece.Orientation != plan_->orientation) {
            PressKey(Qt::Key_Up);
        } else if (piece.Column < plan_->column) {
            PressKey(Qt::Key_Right);
        } else if (piece.Column > plan_->column) {
            PressKey(Qt::Key_Left);
        } else {
            Fall();
        }
    }

    void Fall() {
        const TPiece before = State().Piece;
        Tick();
        const TPiece& after = State().Piece;
        const bool steppedDown = after.Kind == before.Kind &&
                                 after.Orientation == before.Orientation &&
                                 after.Column == before.Column && after.Row == before.Row + 1;
        // In a running game, a tick that does anything but move the same piece one row down counts
        // as a landing, and so does the one that ends the game.
        if (!expected_.running || (steppedDown && !after.GameOver)) {
            return;
        }
        ++expected_.landed;
        ++totals_.landed;
        // A new piece falls at the level's speed again, even if Down was never released.
        expected_.softDrop = false;
        for (const std::string& call : player.calls) {
            // The rows are counted by the sound, one for each cleared row, so the score check
            // compares two separate outcomes of the game.
            if (call == "play line.wav") {
                ++expected_.rows;
                ++totals_.rows;
            }
        }
        landedNow_ = true;
        if (after.GameOver) {
            expected_.over = true;
            expected_.running = false;
            expected_.continueCaption = false;
            expected_.canSave = false;
        }
    }

    void Pause() {
        PressKey(Qt::Key_F3);
        if (expected_.running) {
            expected_.running = false;
            expected_.continueCaption = true;
        } else if (expected_.continueCaption) {
            expected_.running = true;
            expected_.continueCaption = false;
        }
    }

    void Save() {
        if (!expected_.canSave) {
            return;
        }
        // The file dialog's answer must be waiting before the menu item is chosen, because the
        // question comes during that call.
        dialogs.fileAnswers.push_back(savedFile_);
        Choose(QStringLiteral("Uložit hru"));
        expected_.saved = CaptureSavedGame(State());
        ++totals_.saves;
        // Compares the file as read back with the game captured from memory. A difference is only
        // noted here, and the next Check reports it.
        if (ReadSavedGameFile(savedFile_.toStdString()) != *expected_.saved) {
            savedDiffers_ = true;
        }
    }

    void Open() {
        if (!expected_.saved) {
            return;
        }
        if (Timer().Enabled()) {
            dialogs.warningAnswers.push_back(true);
        }
        dialogs.fileAnswers.push_back(savedFile_);
        Choose(QStringLiteral("Otevřít hru"));
        ++totals_.opens;
        openedDiffers_ = CaptureSavedGame(State()) != *expected_.saved;
        expected_.running = true;
        expected_.softDrop = false;
        // Counting starts again from the saved score: from 1250, three landings and one row must
        // give 1250 + 15 + 100 = 1365.
        expected_.baseScore = expected_.saved->Score;
        expected_.landed = 0;
        expected_.rows = 0;
    }

    // Now and then the player cancels the question a running game asks first.
    void StartNewGame() {
        const bool asked = Timer().Enabled();
        // No random number is drawn when no question is asked; otherwise about one in four is
        // cancelled.
        const bool confirm = !asked || std::uniform_int_distribution<int>(0, 3)(chooser_) != 0;
        if (asked) {
            dialogs.warningAnswers.push_back(confirm);
        }
        Choose(QStringLiteral("Nová hra"));
        // After a cancel the expectations stay as they were, so the next Check sees whether the
        // old game really goes on unchanged.
        if (!confirm) {
            return;
        }
        ++totals_.newGames;
        expected_.started = true;
        expected_.over = false;
        expected_.running = true;
        expected_.canSave = true;
        expected_.softDrop = false;
        expected_.baseScore = 0;
        expected_.landed = 0;
        expected_.rows = 0;
    }

    std::optional<std::string> Check() {
        // Taken and cleared first, so a landing is examined once, whichever rule returns early.
        const bool landed = landedNow_;
        landedNow_ = false;
        if (!dialogs.errors.isEmpty()) {
            return "the game reported: " + dialogs.errors.front().toStdString();
        }
        if (savedDiffers_) {
            return "the saved file reads back as another game than the one saved";
        }
        if (openedDiffers_) {
            return "the opened game differs from the one saved";
        }
        if (Timer().Enabled() != expected_.running) {
            return expected_.running ? "the timer stands while a game runs unpaused"
                                     : "the timer runs while no game runs unpaused";
        }
        if (clock.running != (Timer().Enabled() && Timer().Interval() != 0)) {
            return "the clock's countdown disagrees with the timer";
        }
        if (!expected_.started) {
            return std::nullopt;
        }
        const Scoring& scores = State().Scores;
        // The sum is made in 64 bits and then capped at the largest 32-bit value. 12 landings and
        // 2 rows from 0 give 60 + 200 = 260.
        const std::int64_t score = std::min<std::int64_t>(
            std::numeric_limits<std::int32_t>::max(),
            expected_.baseScore + 5 * expected_.landed + 100 * expected_.rows);
        if (scores.Score != score) {
            return "score " + std::to_string(scores.Score) + " is not 5 x " +
                   std::to_string(expected_.landed) + " landed pieces + 100 x " +
                   std::to_string(expected_.rows) + " rows from " +
                   std::to_string(expected_.baseScore);
        }
        // Whole division: scores up to 9999 are level 1, and 10000 starts level 2.
        if (scores.Level != scores.Score / 10000 + 1) {
            return "level " + std::to_string(scores.Level) + " does not follow score " +
                   std::to_string(scores.Score);
        }
        const unsigned interval = expected_.softDrop ? FastestFallMs : LevelInterval(scores.Level);
        if (Timer().Interval() != interval) {
            return "fall interval " + std::to_string(Timer().Interval()) + " instead of " +
                   std::to_string(interval);
        }
        if (expected_.over) {
            return std::nullopt; // the board has been emptied
        }
        return CheckPiece(landed);
    }

    std::optional<std::string> CheckPiece(bool landed) {
        const TPiece& piece = State().Piece;
        const Shape* shape = FindShape(piece.Kind, piece.Orientation);
        if (shape == nullptr) {
            return "the falling piece has kind " + std::to_string(int(piece.Kind)) +
                   " orientation " + std::to_string(piece.Orientation);
        }
        if (piece.BottomRow != piece.Row + shape->Bottom ||
            piece.RightColumn != piece.Column + shape->Right) {
            return "the piece's far edges disagree with its shape";
        }
        std::array<bool, BoardCells::CellCount> pieceCells{};
        for (const CellOffset& cell : shape->Cells) {
            const int column = piece.Column + cell.Column;
            const int row = piece.Row + cell.Row;
            if (!BoardCells::Contains(column, row)) {
                return "the piece reaches off the board at column " + std::to_string(column) +
                       " row " + std::to_string(row);
            }
            if (!State().Board.IsOccupied(column, row)) {
                return "the piece is not drawn at column " + std::to_string(column) + " row " +
                       std::to_string(row);
            }
            // Remembered so that the row search below can leave out the falling piece, which may
            // complete a row without having landed.
            pieceCells[BoardCells::IndexOf(column, row)] = true;
        }
        if (!landed) {
            return std::nullopt;
        }
        for (int row = 2; row <= BoardCells::RowCount; ++row) {
            bool full = true;
            for (int column = 1; column <= BoardCells::ColumnCount && full; ++column) {
                full = State().Board.IsOccupied(column, row) &&
                       !pieceCells[BoardCells::IndexOf(column, row)];
            }
            if (full) {
                return "row " + std::to_string(row) + " is full after a landing";
            }
        }
        return std::nullopt;
    }

    std::uint64_t seed_;
    std::mt19937_64 chooser_;
    SeededRandom pieces_;
    Totals& totals_;
    std::unique_ptr<ProgramFolder>& lent_;
    Expected expected_;
    QString savedFile_;
    long events_ = 0;
    std::optional<Placement> plan_;
    std::array<int, 3> plannedFor_{};
    bool landedNow_ = false;
    bool savedDiffers_ = false;
    bool openedDiffers_ = false;
};

long long Argument(int argc, char** argv, const std::string& name, long long fallback) {
    // Stopping one short of the end keeps argv[i + 1] valid: a name in the last place has no value
    // and the fallback is used. A value that is not a number reads as 0.
    for (int i = 1; i + 1 < argc; ++i) {
        if (argv[i] == name) {
            return std::atoll(argv[i + 1]);
        }
    }
    return fallback;
}

} // namespace
} // namespace padanka::test

int main(int argc, char** argv) {
    using namespace padanka::test;
    // Must be set before the QApplication is made, which picks its platform plugin then; no
    // display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const long long games = Argument(argc, argv, "--games", 1000);
    const auto firstSeed = std::uint64_t(Argument(argc, argv, "--seed", 1));
    Totals totals;
    auto folder = std::make_unique<ProgramFolder>();
    for (long long game = 0; game < games; ++game) {
        // With --seed 5 --games 3 the seeds 5, 6 and 7 are played.
        const std::uint64_t seed = firstSeed + std::uint64_t(game);
        // Lives for one turn of the loop, so its destructor has returned the folder before the
        // next game borrows it.
        LongPlay play(seed, totals, folder);
        const auto broken = play.Play();
        totals.events += play.Events();
        if (broken) {
            ++totals.broken;
            std::printf("BROKEN seed %llu event %ld: %s\n", static_cast<unsigned long long>(seed),
                        play.Events(), broken->c_str());
        }
        ++totals.games;
        if (totals.games % 1000 == 0) {
            std::fprintf(stderr, "%ld games, %lld events, %ld broken rules\n", totals.games,
                         totals.events, totals.broken);
        }
    }
    std::printf("games %ld, events %lld, landed pieces %lld, rows %lld, saves %lld, opens %lld, "
                "new games %lld, unfinished %ld, broken rules %ld\n",
                totals.games, totals.events, totals.landed, totals.rows, totals.saves, totals.opens,
                totals.newGames, totals.unfinished, totals.broken);
    return totals.broken == 0 && totals.unfinished == 0 ? 0 : 1;
}
