/*
 * Times a piece falling, turning, landing on four full rows and spawning, using Google Benchmark.
 * Each benchmark builds its own Field, which joins the board, preview, scoring and timer to a
 * silent sound player and a clock that does nothing, so neither sound nor timer events enter the
 * figures. The landing runs twice, with digits that draw nothing and with real picture controls,
 * to show what the pictures add.
 */
#include "engine/piece.h"
#include "engine/rows.h"
#include "engine/scoring.h"
#include "engine/sound_cues.h"
#include "layout/program_folder.h"
#include "layout/window_layout.h"
#include "platform/system/random_source.h"
#include "platform/timer/fall_timer.h"
#include "platform/widgets/picture_control.h"
#include "platform/widgets/surface.h"
#include "shell/digit_display.h"

#include <QApplication>
#include <array>
#include <benchmark/benchmark.h>

namespace padanka {
namespace {

class SilentCues final : public SoundCues {
public:
    void Play(SoundCue) override {}
    void Prepare(SoundCue) override {}
    void PlayPrepared() override {}
};

class IdleClock final : public TimerClock {
public:
    void Start(unsigned) override {}
    void Stop() override {}
};

class BlankDigits final : public ScoreDisplay {
public:
    void ShowScore(std::int32_t score) override { benchmark::DoNotOptimize(score); }
    void ShowLevel(std::int32_t level) override { benchmark::DoNotOptimize(level); }
};

class CyclingRandom final : public RandomSource {
public:
    // Gives the same sequence on each run, so that runs can be compared: with a bound of 7 it goes
    // from 0 to 6 and then back to 0. The bound must not be 0.
    int Below(int bound) override { return next_++ % bound; }

private:
    int next_ = 0;
};

// How the score and level digits are shown: by a stand-in that reads nothing,
// or by the game's picture controls reading real bitmaps.
enum class Digits { Blank, Pictures };

struct Field {
    explicit Field(Digits shown = Digits::Blank) {
        for (int i = 0; i < BoardCells::CellCount; ++i) {
            board.Attach(i, boardCells[i]);
        }
        for (int i = 0; i < PreviewCells::CellCount; ++i) {
            preview.Attach(i, previewCells[i]);
        }
        if (shown == Digits::Blank) {
            scoring = std::make_unique<Scoring>(blank, timer);
            return;
        }
        // A skin in a real folder, its digits read as the game reads them.
        std::filesystem::create_directories(skinDir);
        QImage picture(layout::DigitSize, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        for (const std::string_view name : files::SkinPictures) {
            // The same small image goes under every name in the skin. Naming the format keeps it a
            // BMP whatever the file name ends in.
            picture.save(QString::fromStdString((skinDir / name).string()), "BMP");
        }
        digits = std::make_unique<DigitDisplay>(surface);
        digits->UseSkin(Skin::Open(skinDir));
        scoring = std::make_unique<Scoring>(*digits, timer);
    }
    std::array<FlagCell, BoardCells::CellCount> boardCells;
    std::array<FlagCell, PreviewCells::CellCount> previewCells;
    BoardCells board;
    PreviewCells preview;
    SilentCues cues;
    IdleClock clock;
    FallTimer timer{clock};
    BlankDigits blank;
    Surface surface;
    std::unique_ptr<DigitDisplay> digits;
    std::filesystem::path skinDir =
        std::filesystem::temp_directory_path() / "padanka-benchmark-skin" / "";
    // Built from the display and the timer, and declared after them: members are destroyed in
    // reverse order, so this one goes first.
    std::unique_ptr<Scoring> scoring;
};

void TickStepDown(benchmark::State& state) {
    Field field;
    TPiece piece{.Row = 1, .Column = 4, .Orientation = 1, .Kind = PieceKind::T};
    piece.Draw(field.board);
    for (auto _ : state) {
        // Move answers false when the piece can go no lower. It is then taken off and redrawn at
        // row 1, inside the timed loop. Without Erase its cells would stay at the bottom and
        // shorten later falls.
        if (!piece.Move(0, 1, 0, field.board, field.cues)) {
            piece.Erase(field.board);
            piece.Row = 1;
            piece.Draw(field.board);
        }
    }
}
BENCHMARK(TickStepDown);

void Turn(benchmark::State& state) {
    Field field;
    TPiece piece{.Row = 8, .Column = 4, .Orientation = 1, .Kind = PieceKind::T};
    piece.Draw(field.board);
    for (auto _ : state) {
        benchmark::DoNotOptimize(piece.Move(0, 0, -1, field.board, field.cues));
    }
}
BENCHMARK(Turn);

void LandingThatClearsFourRows(benchmark::State& state, Digits shown) {
    Field field(shown);
    for (auto _ : state) {
        state.PauseTiming();
        field.board.EmptyAll();
        // Fills columns 2 to 10 of four rows, 36 cells, and leaves column 1 open. The line piece
        // is drawn straight into that gap, so the timed move down is the one that fails and lands
        // it.
        for (int row = 17; row <= 20; ++row) {
            for (int column = 2; column <= 10; ++column) {
                field.board.Show(column, row);
            }
        }
        TPiece piece{.Row = 17, .Column = 1, .Orientation = 2, .Kind = PieceKind::Line};
        piece.Draw(field.board);
        state.ResumeTiming();
        benchmark::DoNotOptimize(piece.Move(0, 1, 0, field.board, field.cues));
        benchmark::DoNotOptimize(ClearRows(field.board, *field.scoring, field.timer, field.cues));
        field.scoring->AddPoints(5);
    }
}
BENCHMARK_CAPTURE(LandingThatClearsFourRows, BlankDigits, Digits::Blank);
// As in the game: every score change shows its digits from the skin's bitmaps.
BENCHMARK_CAPTURE(LandingThatClearsFourRows, DigitPictures, Digits::Pictures);

void Spawn(benchmark::State& state) {
    Field field;
    CyclingRandom random;
    TPiece piece;
    TPreviewPiece next;
    for (auto _ : state) {
        // Timed along with the spawn: pieces drawn by earlier passes would otherwise stay where
        // the new one appears.
        field.board.EmptyAll();
        piece.Spawn(next, field.preview, true, random, field.board);
    }
}
BENCHMARK(Spawn);

} // namespace
} // namespace padanka

// The picture controls need an application object; no window is ever shown.
int main(int argc, char** argv) {
    // Qt picks its platform while the application object is constructed, so the default has to be
    // set before that. A value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
