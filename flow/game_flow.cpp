#include "flow/game_flow.h"

#include "engine/first_failure.h"
#include "engine/rows.h"
#include "engine/sound_cues.h"
#include "flow/game_snapshot.h"
#include "flow/game_state.h"
#include "flow/game_view.h"
#include "flow/keys.h"
#include "platform/timer/fall_timer.h"

namespace padanka {
namespace {

constexpr int PointsPerPiece = 5;

} // namespace

GameFlow::GameFlow(GameState& state, FallTimer& timer, SoundCues& sounds, RandomSource& random,
                   GameView& view)
    : state_(state), timer_(timer), sounds_(sounds), random_(random), view_(view) {}

void GameFlow::CasovacTimer() {
    if (!state_.Piece.Move(0, 1, 0, state_.Board, sounds_)) {
        Land();
    }
    if (state_.Piece.GameOver) {
        GameOver();
    }
}

// A failure while scoring (a digit picture that cannot be loaded) is reported,
// but the landing still completes: the next piece enters and the timer runs, so
// the game never stands still.
void GameFlow::Land() {
    FirstFailure failure;
    bool removed = false;
    failure.Attempt([&] { removed = ClearRows(state_.Board, state_.Scores, timer_, sounds_); });
    if (!removed && !failure.Failed()) {
        sounds_.Play(SoundCue::Landing);
    }
    failure.Attempt([&] { state_.Scores.AddPoints(PointsPerPiece); });
    state_.Piece.Spawn(state_.NextPiece, state_.Preview, state_.PreviewOn, random_, state_.Board);
    timer_.SetEnabled(true);
    if (failure.Failed()) {
        if (state_.Piece.GameOver) {
            GameOver();
        }
        failure.Rethrow();
    }
}

void GameFlow::GameOver() {
    sounds_.Play(SoundCue::GameOver);
    timer_.SetEnabled(false);
    timer_.ForgetHolds();
    view_.ShowGameOver(true);
    // A game started from the pause is still marked paused; left so, F3 would
    // restart the finished game and run its game over, and its high-score entry, again.
    SetPaused(false);
    state_.NextPiece.Erase(state_.Preview);
    view_.AllowSaving(false);
    state_.Board.EmptyAll();
    view_.FindEarnedRank();
}

void GameFlow::FormKeyDown(int key) {
    if (key == KeyF3 && (timer_.Enabled() || state_.Paused)) {
        const bool pausing = timer_.Enabled();
        timer_.SetEnabled(!pausing);
        SetPaused(pausing);
    }
    if (!timer_.Enabled()) {
        return;
    }
    switch (key) {
    case KeyLeft:
        state_.Piece.Move(-1, 0, 0, state_.Board, sounds_);
        break;
    case KeyRight:
        state_.Piece.Move(1, 0, 0, state_.Board, sounds_);
        break;
    case KeyUp:
        state_.Piece.Move(0, 0, -1, state_.Board, sounds_);
        break;
    case KeyDown:
        timer_.SetInterval(FastestFallMs);
        break;
    default:
        break;
    }
}

void GameFlow::SetPaused(bool paused) {
    state_.Paused = paused;
    view_.ShowPaused(paused);
}

void GameFlow::FormKeyUp(int key) {
    if (key == KeyDown && timer_.Enabled()) {
        timer_.SetInterval(LevelInterval(state_.Scores.Level));
    }
}

bool GameFlow::ConfirmDiscardRunningGame() {
    if (!timer_.Enabled()) {
        return true;
    }
    TimerHold hold(timer_);
    const bool confirmed = view_.ConfirmDiscardGame();
    if (confirmed) {
        hold.Release();
    }
    return confirmed;
}

void GameFlow::NovaClick() {
    if (!ConfirmDiscardRunningGame()) {
        return;
    }
    view_.ShowGameOver(false);
    sounds_.Play(SoundCue::Start);
    timer_.SetEnabled(false);
    timer_.ForgetHolds();
    state_.Scores.Level = 1;
    state_.Scores.ShowLevel();
    state_.Scores.Score = 0;
    state_.Scores.ShowScore();
    state_.Board.EmptyAll();
    state_.Piece.Spawn(state_.NextPiece, state_.Preview, state_.PreviewOn, random_, state_.Board);
    timer_.SetEnabled(true);
    view_.AllowSaving(true);
}

// A digit that cannot be shown is reported, but the opened game runs all the same.
void GameFlow::OpenGame(const TSavedGame& game) {
    timer_.ForgetHolds();
    view_.ShowGameOver(false);
    FirstFailure failure;
    failure.Attempt([&] { ApplySavedGame(game, state_); });
    timer_.SetInterval(LevelInterval(game.Level));
    timer_.SetEnabled(true);
    failure.Rethrow();
}

void GameFlow::KonecClick() {
    if (ConfirmDiscardRunningGame()) {
        view_.Quit();
    }
}

} // namespace padanka
