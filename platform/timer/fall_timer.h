#pragma once

#include <functional>

namespace padanka {

// What delivers the ticks: a real timer in the game, a hand-fired one in tests.
class TimerClock {
public:
    virtual ~TimerClock() = default;
    // Starts a fresh countdown of the interval, replacing any countdown running.
    virtual void Start(unsigned intervalMs) = 0;
    virtual void Stop() = 0;
    void SetTimeoutHandler(std::function<void()> handler) { timeout_ = std::move(handler); }

protected:
    void Timeout() {
        if (timeout_) {
            timeout_();
        }
    }

private:
    std::function<void()> timeout_;
};

// The fall timer: an enabled flag and an interval, with the rules the game relies
// on: enabling starts a fresh countdown, a changed interval restarts a running
// countdown, setting the same interval again changes nothing (a held Down key
// re-sends it with every repeat), and an interval of 0 never ticks.
class FallTimer {
public:
    explicit FallTimer(TimerClock& clock);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    unsigned Interval() const { return interval_; }
    void SetInterval(unsigned intervalMs);
    void SetTickHandler(std::function<void()> handler) { tick_ = std::move(handler); }

    // The game the timer drives has ended or another has taken its place:
    // holds taken before never switch the timer on again, so an ended game
    // cannot fall on when a dialog that held it closes.
    void ForgetHolds() { ++game_; }
    unsigned Game() const { return game_; }

private:
    void Restart();
    void Tick();

    TimerClock& clock_;
    std::function<void()> tick_;
    bool enabled_ = false;
    unsigned interval_ = 1000;
    unsigned game_ = 0;
};

// Holds the fall timer off for as long as it lives: while the player is away
// from the board, or while the rows of a landing are removed. On leaving it
// switches the timer on again if it was on before (or if told to resume in any
// case), unless released or the game it held is over.
class TimerHold {
public:
    explicit TimerHold(FallTimer& timer) : TimerHold(timer, timer.Enabled()) {}
    TimerHold(FallTimer& timer, bool resume) : timer_(timer), resume_(resume), game_(timer.Game()) {
        timer_.SetEnabled(false);
    }
    ~TimerHold() {
        if (Resumes()) {
            timer_.SetEnabled(true);
        }
    }
    TimerHold(const TimerHold&) = delete;
    TimerHold& operator=(const TimerHold&) = delete;

    // The timer stays as it is when the hold ends.
    void Release() { resume_ = false; }
    bool Resumes() const { return resume_ && timer_.Game() == game_; }

private:
    FallTimer& timer_;
    bool resume_;
    unsigned game_;
};

} // namespace padanka
