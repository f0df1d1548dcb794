#pragma once

#include "engine/scoring.h"

namespace padanka {

// The window that shows a game. The flow says what changed and asks its two
// questions here; the window decides how it looks (which caption, which box).
class GameView : public ScoreDisplay {
public:
    // A running game was paused, or a paused one goes on.
    virtual void ShowPaused(bool paused) = 0;
    // A game has ended, or a new one has taken its place.
    virtual void ShowGameOver(bool over) = 0;
    // Saving is offered only while a game runs.
    virtual void AllowSaving(bool allowed) = 0;
    // Whether sound can be switched on (the device answered) and whether it is on.
    virtual void ShowSound(bool offered, bool on) = 0;
    // Asks before a running game is thrown away; true when it may be.
    virtual bool ConfirmDiscardGame() = 0;
    // The last step of a game over: the search for a place in the high-score table.
    virtual void FindEarnedRank() = 0;
    // The player chose to leave the program.
    virtual void Quit() = 0;
};

} // namespace padanka
