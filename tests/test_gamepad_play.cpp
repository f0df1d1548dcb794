// The game played with pads that SDL's virtual joysticks stand for: the real
// windows, the real pad layer and SDL's game-controller layer, with only the
// repeat timer's clock fired by hand and no device of the machine involved.
#include "platform/audio/sdl_audio_device.h"
#include "platform/input/gamepad_input.h"
#include "shell/gamepad_keys.h"
#include "support/game_fixture.h"
#include "support/virtual_pad.h"
#include "support/wait_for.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <SDL.h>
#include <array>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

namespace padanka::test {
namespace {

// What a control is: a button, or a stick pushed to a position.
struct Control {
    const char* name;
    // Use looks at this field first: unless it is INVALID, the control is a button, and axis and
    // position are not read.
    SDL_GameControllerButton button = SDL_CONTROLLER_BUTTON_INVALID;
    SDL_GameControllerAxis axis = SDL_CONTROLLER_AXIS_INVALID;
    int position = 0;
};

const Control DpadLeft{"d-pad left", SDL_CONTROLLER_BUTTON_DPAD_LEFT};
const Control DpadRight{"d-pad right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT};
const Control DpadUp{"d-pad up", SDL_CONTROLLER_BUTTON_DPAD_UP};
const Control DpadDown{"d-pad down", SDL_CONTROLLER_BUTTON_DPAD_DOWN};
const Control South{"A (south)", SDL_CONTROLLER_BUTTON_A};
const Control Start{"Start", SDL_CONTROLLER_BUTTON_START};
const Control StickLeft{"stick left", SDL_CONTROLLER_BUTTON_INVALID, SDL_CONTROLLER_AXIS_LEFTX,
                        -32768};
const Control StickRight{"stick right", SDL_CONTROLLER_BUTTON_INVALID, SDL_CONTROLLER_AXIS_LEFTX,
                         32767};
const Control StickDown{"stick down", SDL_CONTROLLER_BUTTON_INVALID, SDL_CONTROLLER_AXIS_LEFTY,
                        32767};
const Control ButtonB{"B (east)", SDL_CONTROLLER_BUTTON_B};

// Joins the whole path from pad to game: a VirtualPad changes a control, GamepadInput reads it
// through SDL, and GamepadKeys passes the action to the program. Tests then look at State() for
// the piece and the pause, and at Timer() for the speed of the fall. Held moves repeat only when
// padClock is fired.
class GamepadPlayTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartProgram();
        ASSERT_TRUE(ShowInFront());
        // The virtual pads need SDL's layer before the game's pad layer starts it.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        // The pad is plugged in before pads starts, so it stands for one that was already there
        // when the game began.
        pad = std::make_unique<VirtualPad>();
        ASSERT_TRUE(pad->Plugged()) << SDL_GetError();
        pads = std::make_unique<GamepadInput>(
            padClock, GamepadInput::Setup{inputFolder.Path(),
                                          [this](const std::filesystem::path&) {
                                              ++presenceChecks;
                                              return true;
                                          },
                                          [] {
                                              return KeyRepeat{250, 40};
                                          }});
        // Connected before Start, so the game already listens when the first pad is found.
        keys = std::make_unique<GamepadKeys>(*program, *pads);
        pads->Start();
        // Finding the pad may need the event loop to run, so the count is waited for instead of
        // read once.
        ASSERT_TRUE(WaitFor([this] { return pads->PadCount() == 1; }));
    }
    // Takes things down in the reverse order of SetUp: keys was given pads, and the virtual pad
    // needs SDL's layer, so that layer is quit last. SDL counts the starts of a subsystem, and
    // this call balances the one made in SetUp.
    void TearDown() override {
        keys.reset();
        pads.reset();
        pad.reset();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    // What the device node of a real pad tells: the pad has news.
    void Use(VirtualPad& which, const Control& control, bool held) {
        if (control.button != SDL_CONTROLLER_BUTTON_INVALID) {
            which.Set(control.button, held);
        } else {
            which.Set(control.axis, held ? control.position : 0);
        }
        // Reading here makes a change take effect before Use returns, so tests can check the game
        // straight after a press or release.
        pads->ReadPads();
    }
    void Press(const Control& control) { Use(*pad, control, true); }
    void Release(const Control& control) { Use(*pad, control, false); }
    // What the input folder tells when a device comes or goes.
    void DevicesChange() {
        // Each call flips the node's existence, because it is the change in the folder that counts
        // and not what the folder holds. When a test unplugs the only pad and plugs one in again,
        // the first call creates the file and the second removes it.
        const std::filesystem::path node = inputFolder.Path() / "event0";
        if (std::filesystem::exists(node)) {
            std::filesystem::remove(node);
        } else {
            std::ofstream{node};
        }
    }
    // A fresh game, its T piece fallen a row, free to move and turn (the next
    // piece is a T too, so each new game starts with one); a paused game is
    // continued first, so the new one shows no pause.
    void StartGame() {
        // The pause is ended first because it stops the timer, and the check below reads the timer
        // to learn whether a game is running.
        if (State().Paused) {
            PressKey(Qt::Key_F3);
        }
        if (Timer().Enabled()) {
            // Starting a new game over a running one asks for confirmation. The answer is queued
            // only in that case, so no unused one is left for a later dialog.
            dialogs.warningAnswers.push_back(true);
        }
        NewGame({TDraw, 0, TDraw, 0});
        Tick();
    }
    QString Caption() { return View().Pauza().Caption(); }

    TempFolder inputFolder;
    // Counts the calls of the check given to GamepadInput; one test expects a single call even
    // after a second pad arrives.
    int presenceChecks = 0;
    // Drives only the repeat of held pad controls; the fall of the piece has its own timer,
    // reached through Timer() and Tick(). Declared before pads, which is given this clock, so it
    // is destroyed after it.
    ManualClock padClock;
    std::unique_ptr<VirtualPad> pad;
    std::unique_ptr<GamepadInput> pads;
    std::unique_ptr<GamepadKeys> keys;
};

// Each row notes the piece and the timer, presses one control and compares. Rows with a game begin
// a new one through StartGame, which also clears up what the row before left: the running row for
// Start ends in a pause, for example, and StartGame continues that game before replacing it.
TEST_F(GamepadPlayTest, EachControlActsAsItsKeyWithNoGameARunningGameAndAPausedOne) {
    enum class Game { None, Running, Paused };
    struct Case {
        Control control;
        Game game;
        int columnStep;
        bool turns;
        bool fastFall;
        bool runningAfter;
    };
    // No game comes first: the program has started none yet.
    const std::vector<Case> cases{
        {DpadLeft, Game::None, 0, false, false, false},
        {South, Game::None, 0, false, false, false},
        {DpadDown, Game::None, 0, false, false, false},
        {Start, Game::None, 0, false, false, false},
        {DpadLeft, Game::Running, -1, false, false, true},
        {StickLeft, Game::Running, -1, false, false, true},
        {DpadRight, Game::Running, 1, false, false, true},
        {StickRight, Game::Running, 1, false, false, true},
        {DpadUp, Game::Running, 0, true, false, true},
        {South, Game::Running, 0, true, false, true},
        {DpadDown, Game::Running, 0, false, true, true},
        {StickDown, Game::Running, 0, false, true, true},
        {Start, Game::Running, 0, false, false, false},
        {ButtonB, Game::Running, 0, false, false, true},
        {DpadLeft, Game::Paused, 0, false, false, false},
        {StickRight, Game::Paused, 0, false, false, false},
        {South, Game::Paused, 0, false, false, false},
        {DpadDown, Game::Paused, 0, false, false, false},
        {Start, Game::Paused, 0, false, false, true},
    };
    for (const Case& row : cases) {
        const char* gameName = row.game == Game::None      ? "no game"
                               : row.game == Game::Running ? "running"
                                                           : "paused";
        SCOPED_TRACE(std::string(row.control.name) + ", " + gameName);
        if (row.game != Game::None) {
            StartGame();
        }
        if (row.game == Game::Paused) {
            PressKey(Qt::Key_F3);
        }
        const int column = State().Piece.Column;
        const int orientation = State().Piece.Orientation;
        const unsigned interval = Timer().Interval();
        Press(row.control);
        // The column is compared only in rows that do not turn, so the 0 in a turning row is never
        // used.
        if (!row.turns) {
            EXPECT_EQ(State().Piece.Column, column + row.columnStep);
        }
        EXPECT_EQ(State().Piece.Orientation != orientation, row.turns);
        // Down sets the timer to 50 ms. The other controls must leave the interval as it was
        // before the press, and after the release every row must be back at that value.
        EXPECT_EQ(Timer().Interval(), row.fastFall ? 50u : interval);
        EXPECT_EQ(Timer().Enabled(), row.runningAfter);
        // The timer is off both in a pause and before the first game, so a stopped timer counts as
        // a pause only where a game exists.
        const bool paused = row.game != Game::None && !row.runningAfter;
        EXPECT_EQ(State().Paused, paused);
        EXPECT_EQ(Caption(), paused ? "F3-Pokračovat" : "F3-Pauza");
        Release(row.control);
        EXPECT_EQ(Timer().Interval(), interval) << "a release ends the faster fall";
    }
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

TEST_F(GamepadPlayTest, AHeldMoveRepeatsAtTheDesktopsDelayAndRateAndStopsWhenReleased) {
    StartGame();
    Press(DpadLeft);
    // A new piece stands in column 4: the press brings it to 3, and the two repeats to 2 and 1.
    EXPECT_EQ(State().Piece.Column, 3);
    EXPECT_EQ(padClock.starts, std::vector<unsigned>{250});
    padClock.Fire();
    EXPECT_EQ(State().Piece.Column, 2);
    EXPECT_EQ(padClock.starts, (std::vector<unsigned>{250, 40}));
    padClock.Fire();
    EXPECT_EQ(State().Piece.Column, 1);
    Release(DpadLeft);
    EXPECT_FALSE(padClock.running);

    Press(DpadDown);
    EXPECT_EQ(Timer().Interval(), 50u);
    // StartGame's draws cover the falling piece and the next one. The landing below needs one
    // more, so it is queued before the ticks.
    random.Push({SquareDraw, 0});
    // After StartGame the piece is already below row 1, so row 1 can only mean that the next piece
    // has entered. The limit of 30 ticks ends the loop if that never happens, and the ASSERT below
    // then reports it.
    for (int tick = 0; tick < 30 && State().Piece.Row > 1; ++tick) {
        Tick();
    }
    ASSERT_EQ(State().Piece.Row, 1) << "the piece has landed and the next one entered";
    EXPECT_EQ(Timer().Interval(), 500u) << "a landing ends the faster fall";
    padClock.Fire();
    EXPECT_EQ(Timer().Interval(), 50u) << "the held Down's repeat brings it back, as a key's does";
    Release(DpadDown);
    EXPECT_EQ(Timer().Interval(), 500u);
}

TEST_F(GamepadPlayTest, KeysAndPadPlayTogether) {
    StartGame();
    Press(DpadDown);
    PressKey(Qt::Key_Left);
    EXPECT_EQ(State().Piece.Column, 3) << "a key moves while the pad holds Down";
    EXPECT_EQ(Timer().Interval(), 50u);
    Release(DpadDown);
    EXPECT_EQ(Timer().Interval(), 500u);
    PressKey(Qt::Key_F3);
    Press(DpadRight);
    EXPECT_EQ(State().Piece.Column, 3) << "paused by the key, the pad does not move";
    // The press made during the pause is let go before the game continues, so that pressing
    // DpadRight later counts as a new press.
    Release(DpadRight);
    Press(Start);
    EXPECT_TRUE(Timer().Enabled()) << "and the pad continues what the key paused";
    Release(Start);
    // The piece is still in column 3 here: the key takes it to 4 and the pad to 5.
    PressKey(Qt::Key_Right);
    Press(DpadRight);
    EXPECT_EQ(State().Piece.Column, 5);
    PressKey(Qt::Key_Up);
    // A new T stands at orientation 1, so any other value shows that the key turned it.
    EXPECT_NE(State().Piece.Orientation, 1) << "a key turns while the pad holds right";
}

TEST_F(GamepadPlayTest, APadPluggedInWhileTheGameRunsPlaysAtOnceBesideTheFirst) {
    StartGame();
    // Created before DevicesChange, so the pad is already there when the change in the folder is
    // noticed.
    VirtualPad second;
    DevicesChange();
    ASSERT_TRUE(WaitFor([this] { return pads->PadCount() == 2; }));
    Use(second, DpadRight, true);
    EXPECT_EQ(State().Piece.Column, 5);
    // Right is already held by the second pad, so this press moves nothing; it only adds a holder.
    // The second pad's release therefore ends nothing, and the single repeat takes the piece from
    // 5 to 6.
    Press(DpadRight);
    Use(second, DpadRight, false);
    padClock.Fire();
    EXPECT_EQ(State().Piece.Column, 6) << "the first pad still holds right";
    Release(DpadRight);
    EXPECT_TRUE(dialogs.errors.isEmpty()) << "no message";
    EXPECT_EQ(presenceChecks, 1) << "once SDL runs it finds new pads itself";
}

TEST_F(GamepadPlayTest, UnpluggingAPadWhileDownIsHeldEndsTheFasterFallAndTheGameGoesOn) {
    StartGame();
    Press(DpadDown);
    padClock.Fire();
    ASSERT_EQ(Timer().Interval(), 50u);
    // Down is never released in this test. The hold has to end because the pad goes away, or the
    // timer would stay at 50 ms.
    pad->Unplug();
    DevicesChange();
    ASSERT_TRUE(WaitFor([this] { return pads->PadCount() == 0; }));
    EXPECT_EQ(Timer().Interval(), 500u);
    EXPECT_FALSE(padClock.running) << "nothing held repeats";
    EXPECT_TRUE(Timer().Enabled());
    EXPECT_TRUE(dialogs.errors.isEmpty()) << "no message";

    pad = std::make_unique<VirtualPad>();
    DevicesChange();
    ASSERT_TRUE(WaitFor([this] { return pads->PadCount() == 1; }));
    Press(DpadLeft);
    EXPECT_EQ(State().Piece.Column, 3) << "plugged in again, it plays on";
}

// One game serves all rows. Each row holds Down before its window opens, tries other controls
// while it is open, lets go of Down, and then checks that the pad plays again once the window is
// closed.
TEST_F(GamepadPlayTest, WhileADialogIsOpenThePadDoesNothingButAReleaseStillEndsAHold) {
    StartGame();
    QWidget otherWindow;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Varování"), QStringLiteral("?"),
                    QMessageBox::Ok, &Form());
    QMenu menu(&Form());
    menu.addAction(QStringLiteral("Nová hra"));
    struct Case {
        const char* what;
        std::function<void()> open;
        std::function<void()> close;
    };
    // Each opener has to return while its window is still showing: open and popup do so, where
    // exec would block the test until the window was closed.
    const std::vector<Case> cases{
        {"the high-score table", [this] { Choose(QStringLiteral("Top10")); },
         [this] { program->Form5().close(); }},
        {"the about box", [this] { View().About().OnClick(); },
         [this] { program->AboutBox().close(); }},
        {"a message box", [&] { box.open(); }, [&] { box.close(); }},
        {"the menu", [&] { menu.popup(Form().mapToGlobal(QPoint(260, 393))); },
         [&] { menu.close(); }},
        {"another window in front of the game",
         [&] {
             otherWindow.show();
             otherWindow.activateWindow();
         },
         [&] { otherWindow.hide(); }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        Press(DpadDown);
        ASSERT_EQ(Timer().Interval(), 50u);
        row.open();
        QCoreApplication::processEvents();
        // Taken after opening, so the presses are compared with the state the window left, whether
        // or not it stopped the fall.
        const int column = State().Piece.Column;
        const bool running = Timer().Enabled();
        for (const Control& control : {DpadLeft, South, Start}) {
            Press(control);
            Release(control);
        }
        // Down is still held, so this stands for its repeat arriving while the window is open.
        padClock.Fire();
        EXPECT_EQ(State().Piece.Column, column);
        EXPECT_EQ(State().Piece.Orientation, 1);
        EXPECT_EQ(Timer().Enabled(), running);
        EXPECT_FALSE(State().Paused);
        Release(DpadDown);
        // The interval is checked only while the timer runs, since a window may have stopped the
        // game.
        if (Timer().Enabled()) {
            EXPECT_EQ(Timer().Interval(), 500u) << "the release still ended the faster fall";
        }

        row.close();
        // Pads act only while the game's window is in front, so it has to be there again before
        // the next press.
        ASSERT_TRUE(ShowInFront());
        Press(DpadRight);
        Release(DpadRight);
        EXPECT_EQ(State().Piece.Column, column + 1) << "with the dialog closed, the pad plays";
        // Goes back to the column the row began with; otherwise the piece would drift one column
        // to the right with every row and end at the wall.
        Press(DpadLeft);
        Release(DpadLeft);
    }
}

// The pads keep SDL's event queue alive, and only reading a pad empties it;
// the sound opens and closes SDL's audio for every sound, which would leave
// notices there.
TEST_F(GamepadPlayTest, SoundsLeaveNothingInSdlsQueueWhileThePadRests) {
    const char* driverBefore = std::getenv("SDL_AUDIODRIVER");
    // A copy, because setenv may invalidate the text that getenv returned. driverBefore is
    // afterwards only compared with null, which tells an unset variable from an empty one.
    const std::string driver = driverBefore != nullptr ? driverBefore : "";
    // SDL's dummy driver opens without any sound device, so the test runs on a machine that has
    // none.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (int sound = 0; sound < 5; ++sound) {
        SdlAudioDevice device;
        device.Open();
        device.Close();
    }
    if (driverBefore != nullptr) {
        setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
    // SDL_PEEKEVENT copies waiting events without removing them, and the range covers every event
    // type. The result is the number copied, so 0 means an empty queue, and an error, reported as
    // a negative number, fails the test as well.
    std::array<SDL_Event, 64> waiting;
    EXPECT_EQ(SDL_PeepEvents(waiting.data(), int(waiting.size()), SDL_PEEKEVENT, SDL_FIRSTEVENT,
                             SDL_LASTEVENT),
              0);
}

} // namespace
} // namespace padanka::test
