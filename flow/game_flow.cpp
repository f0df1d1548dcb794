#include "flow/game_flow.h"

#include "engine/first_failure.h"
#include "engine/rows.h"
#include "flow/game_state.h"
#include "flow/keys.h"
#include "flow/sound_step.h"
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
        sounds_.Play("down.wav");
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
    sounds_.Play("konec.wav");
    timer_.SetEnabled(false);
    controls_.gameOver.SetCaption(GameOverCaption);
    // A game started from the pause is still marked paused; left so, F3 would
    // restart the finished game and run its game over, and its high-score entry, again.
    SetPaused(false);
    state_.NextPiece.Erase(state_.Preview);
    controls_.save.SetEnabled(false);
    state_.Board.EmptyAll();
    if (onGameOver) {
        onGameOver();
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
    controls_.pause.SetCaption(paused ? ContinueCaption : PauseCaption);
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
    timer_.SetEnabled(false);
    const bool confirmed = dialogs_.ConfirmWarning(dialogParent_, QStringLiteral("Varování"),
                                                   QStringLiteral("Hra není uložena pokračovat?"));
    if (!confirmed) {
        timer_.SetEnabled(true);
    }
    return confirmed;
}

void GameFlow::NovaClick() {
    if (!ConfirmDiscardRunningGame()) {
        return;
    }
    controls_.gameOver.SetCaption(QString());
    sounds_.Play("start.wav");
    timer_.SetEnabled(false);
    state_.Scores.Level = 1;
    state_.Scores.ShowLevel();
    state_.Scores.Score = 0;
    state_.Scores.ShowScore();
    state_.Board.EmptyAll();
    state_.Piece.Spawn(state_.NextPiece, state_.Preview, state_.PreviewOn, random_, state_.Board);
    timer_.SetEnabled(true);
    controls_.save.SetEnabled(true);
}

void GameFlow::KonecClick() {
    if (ConfirmDiscardRunningGame() && onQuit) {
        onQuit();
    }
}

} // namespace padanka
