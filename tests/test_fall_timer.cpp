/*
 * Checks when the fall timer starts, restarts and stops its clock, and what a temporary hold does
 * to it. A manual clock stands in for real time: it records the interval of each start and ticks
 * when a test fires it, so no test waits. A hold works by scope, stopping the timer when made and
 * deciding at its end whether to resume.
 */
#include "platform/timer/fall_timer.h"
#include "support/fakes.h"

#include <gtest/gtest.h>

namespace padanka::test {
namespace {

TEST(FallTimer, CountdownRestartsOnlyWhenSomethingChanges) {
    ManualClock clock;
    FallTimer timer(clock);
    int ticks = 0;
    timer.SetTickHandler([&] { ++ticks; });

    timer.SetInterval(500);
    EXPECT_TRUE(clock.starts.empty()) << "a stopped timer does not start";
    timer.SetEnabled(true);
    EXPECT_EQ(clock.starts, (std::vector<unsigned>{500}));
    timer.SetEnabled(true);
    timer.SetInterval(500);
    EXPECT_EQ(clock.starts.size(), 1u) << "the same value changes nothing";
    timer.SetInterval(50);
    timer.SetInterval(50);
    EXPECT_EQ(clock.starts, (std::vector<unsigned>{500, 50}));

    clock.Fire();
    EXPECT_EQ(ticks, 1);
    timer.SetEnabled(false);
    EXPECT_FALSE(clock.running);
    // Firing the stopped clock must not reach the handler, so the count stays at 1.
    clock.Fire();
    EXPECT_EQ(ticks, 1);
    timer.SetInterval(450);
    EXPECT_FALSE(clock.running) << "an interval set while stopped does not start it";
    timer.SetEnabled(true);
    EXPECT_EQ(clock.starts.back(), 450u);
    // The timer is still enabled here; the interval alone stops the clock.
    timer.SetInterval(0);
    EXPECT_FALSE(clock.running) << "an interval of 0 never ticks";
}

TEST(FallTimer, AHoldResumesOnlyTheGameItHeld) {
    ManualClock clock;
    FallTimer timer(clock);
    timer.SetInterval(500);
    timer.SetEnabled(true);
    {
        const TimerHold hold(timer);
        EXPECT_FALSE(timer.Enabled());
    }
    EXPECT_TRUE(timer.Enabled()) << "the held game goes on";
    {
        const TimerHold hold(timer);
        timer.ForgetHolds();
        EXPECT_FALSE(hold.Resumes());
    }
    EXPECT_FALSE(timer.Enabled()) << "the held game ended meanwhile";
    timer.SetEnabled(true);
    {
        const TimerHold hold(timer);
        // The forgotten hold must neither resume nor stop anything when its scope ends.
        timer.ForgetHolds();
        timer.SetEnabled(true);
    }
    EXPECT_TRUE(timer.Enabled()) << "the game that took its place runs on";
}

} // namespace
} // namespace padanka::test
