#pragma once

namespace padanka {

class FallTimer;
class GameView;
class RandomSource;
class SoundCues;
struct GameState;
struct TSavedGame;

// Every change of game: the fall tick, the keys, a new game, an opened one,
// the game over and quitting. The fall timer being on is the one sign that a
// game runs and is not paused. What changed is told to the view.
class GameFlow {
public:
    GameFlow(GameState& state, FallTimer& timer, SoundCues& sounds, RandomSource& random,
             GameView& view);

    void CasovacTimer();
    void FormKeyDown(int key);
    void FormKeyUp(int key);
    void NovaClick();
    // The saved game, already checked, takes the place of the one on the board
    // and runs.
    void OpenGame(const TSavedGame& game);
    void KonecClick();

    // Asks whether a running game may be thrown away, with the timer held off
    // while the view asks. True when it may (or none runs); on no, the game
    // goes on.
    bool ConfirmDiscardRunningGame();

private:
    void Land();
    void GameOver();
    // The pause is a fact of the game; the view only shows it.
    void SetPaused(bool paused);

    GameState& state_;
    FallTimer& timer_;
    SoundCues& sounds_;
    RandomSource& random_;
    GameView& view_;
};

} // namespace padanka
