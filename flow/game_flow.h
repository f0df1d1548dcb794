#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace padanka {

class FallTimer;
class MenuItem;
class RandomSource;
class SoundStep;
class TextLabel;
class UserDialogs;
struct GameState;

inline const QString PauseCaption = QStringLiteral("F3-Pauza");
inline const QString ContinueCaption = QStringLiteral("F3-Pokračovat");
inline const QString GameOverCaption = QStringLiteral("Konec hry");

// The controls of the main window that a game changes.
struct FlowControls {
    TextLabel& Pause;    // "F3-Pauza" / "F3-Pokračovat": shows the pause state
    TextLabel& GameOver; // "Konec hry" after a game over
    MenuItem& Save;      // "Uložit hru": only during a game
};

// The fall tick, the keys, new game, game over and quitting. The fall timer
// being on is the one sign that a game runs and is not paused.
class GameFlow {
public:
    GameFlow(GameState& state, FallTimer& timer, SoundStep& sounds, RandomSource& random,
             UserDialogs& dialogs, FlowControls controls, QWidget* dialogParent);

    void CasovacTimer();
    void FormKeyDown(int key);
    void FormKeyUp(int key);
    void NovaClick();
    void KonecClick();

    // Asks "Hra není uložena pokračovat?" when a game runs, with the timer held
    // off while the box is open. True when the running game may be thrown away
    // (or none runs); on Cancel the game goes on.
    bool ConfirmDiscardRunningGame();

    std::function<void()> OnQuit;     // closes the main window
    std::function<void()> OnGameOver; // looks for a place in the high-score table

private:
    void Land();
    void GameOver();
    // The pause is a fact of the game; the "Pauza" caption only shows it.
    void SetPaused(bool paused);

    GameState& state_;
    FallTimer& timer_;
    SoundStep& sounds_;
    RandomSource& random_;
    UserDialogs& dialogs_;
    FlowControls controls_;
    QWidget* dialogParent_;
};

} // namespace padanka
