#include "flow/game_flow.h"

#include "engine/first_failure.h"
#include "engine/rows.h"
#include "flow/game_state.h"
#include "flow/keys.h"
#include "flow/sound_step.h"
#include "layout/program_folder.h"
#include "platform/fall_timer.h"
#include "platform/popup_menu.h"
#include "platform/text_label.h"
#include "platform/user_dialogs.h"

namespace padanka {
namespace {

constexpr int PointsPerPiece = 5;

} // namespace

GameFlow::GameFlow(GameState& state, FallTimer& timer, SoundStep& sounds, RandomSource& random,
                   UserDialogs& dialogs, FlowControls controls, QWidget* dialogParent)
    : state_(state), timer_(timer), sounds_(sounds), random_(random), dialogs_(dialogs),
      controls_(controls), dialogParent_(dialogParent) {}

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
        sounds_.Play(files::LandingSound);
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
    sounds_.Play(files::GameOverSound);
    timer_.SetEnabled(false);
    timer_.ForgetHolds();
    controls_.GameOver.SetCaption(GameOverCaption);
    // A game started from the pause is still marked paused; left so, F3 would
    // restart the finished game and run its game over, and its high-score entry, again.
    SetPaused(false);
    state_.NextPiece.Erase(state_.Preview);
    controls_.Save.SetEnabled(false);
    state_.Board.EmptyAll();
    if (OnGameOver) {
        OnGameOver();
    }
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
    controls_.Pause.SetCaption(paused ? ContinueCaption : PauseCaption);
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
    const bool confirmed = dialogs_.ConfirmWarning(dialogParent_, QStringLiteral("Varování"),
                                                   QStringLiteral("Hra není uložena pokračovat?"));
    if (confirmed) {
        hold.Release();
    }
    return confirmed;
}

void GameFlow::NovaClick() {
    if (!ConfirmDiscardRunningGame()) {
        return;
    }
    controls_.GameOver.SetCaption(QString());
    sounds_.Play(files::StartSound);
    timer_.SetEnabled(false);
    timer_.ForgetHolds();
    state_.Scores.Level = 1;
    state_.Scores.ShowLevel();
    state_.Scores.Score = 0;
    state_.Scores.ShowScore();
    state_.Board.EmptyAll();
    state_.Piece.Spawn(state_.NextPiece, state_.Preview, state_.PreviewOn, random_, state_.Board);
    timer_.SetEnabled(true);
    controls_.Save.SetEnabled(true);
}

void GameFlow::KonecClick() {
    if (ConfirmDiscardRunningGame() && OnQuit) {
        OnQuit();
    }
}

} // namespace padanka
