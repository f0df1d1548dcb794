// The game's pads on Windows: the game's pad layer starts SDL's itself, whose
// hidden windows (DirectInput's, the one that hears of pads plugged in) must
// live on a thread that runs as long as the pads are used; and a pad that
// SDL's virtual joystick stands for is plugged in, pressed, held, released and
// unplugged through the game's own layer.
#include "platform/input/gamepad_input.h"
#include "shell/gamepad_keys.h"
#include "support/game_fixture.h"
#include "support/virtual_pad.h"
#include "support/wait_for.h"

#include <QApplication>
#include <SDL.h>
#include <gtest/gtest.h>
#include <windows.h>

namespace padanka::test {
namespace {

// Whether a hidden window of this class exists and the thread that owns it
// still runs (Windows destroys a thread's windows when it ends).
bool HiddenWindowServed(const wchar_t* windowClass) {
    const HWND window = ::FindWindowExW(HWND_MESSAGE, nullptr, windowClass, nullptr);
    if (window == nullptr) {
        return false;
    }
    const DWORD threadId = ::GetWindowThreadProcessId(window, nullptr);
    const HANDLE thread = ::OpenThread(THREAD_QUERY_LIMITED_INFORMATION, FALSE, threadId);
    if (thread == nullptr) {
        return false;
    }
    DWORD exitCode = 0;
    const bool running = ::GetExitCodeThread(thread, &exitCode) && exitCode == STILL_ACTIVE;
    ::CloseHandle(thread);
    return running;
}

class WindowsGamepadTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartProgram();
        ASSERT_TRUE(ShowInFront());
        ASSERT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u) << "the game's layer starts SDL's";
        pads = std::make_unique<GamepadInput>(
            padClock, GamepadInput::Setup{{},
                                          [](const std::filesystem::path&) { return true; },
                                          [] {
                                              return KeyRepeat{250, 40};
                                          }});
        keys = std::make_unique<GamepadKeys>(*program, *pads);
        pads->Start();
        ASSERT_TRUE(WaitFor([] { return SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0; }))
            << "waited for the game to start SDL's pad layer";
    }
    void TearDown() override {
        Unplug();
        keys.reset();
        pads.reset();
        EXPECT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u) << "the game stopped SDL's pad layer";
    }

    // Once SDL's layer runs it hears of pads coming and going itself, and
    // the game reads that with the pads' news.
    bool PadCountBecomes(std::size_t count) {
        return WaitFor([this, count] {
            pads->ReadPads();
            return pads->PadCount() == count;
        });
    }
    void PlugIn() {
        pad = std::make_unique<VirtualPad>();
        ASSERT_TRUE(pad->Plugged()) << SDL_GetError();
    }
    void Unplug() { pad.reset(); }
    void Set(SDL_GameControllerButton button, bool pressed) {
        pad->Set(button, pressed);
        pads->ReadPads();
    }
    void StartGame() {
        NewGame({TDraw, 0, TDraw, 0});
        Tick();
    }

    ManualClock padClock;
    std::unique_ptr<VirtualPad> pad;
    std::unique_ptr<GamepadInput> pads;
    std::unique_ptr<GamepadKeys> keys;
};

TEST_F(WindowsGamepadTest, SdlsHiddenWindowsLiveOnAThreadThatRunsWhileThePadsAreUsed) {
    for (const wchar_t* windowClass : {L"SDLHelperWindowInputCatcher", L"Message"}) {
        SCOPED_TRACE(QString::fromWCharArray(windowClass).toStdString());
        EXPECT_TRUE(WaitFor([windowClass] { return HiddenWindowServed(windowClass); }))
            << "waited for the hidden window and a running thread that owns it";
    }
}

TEST_F(WindowsGamepadTest, APadPluggedInPressedHeldReleasedAndUnpluggedPlays) {
    StartGame();
    PlugIn();
    ASSERT_TRUE(PadCountBecomes(1)) << "waited for the plugged-in pad to be taken";

    Set(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    EXPECT_EQ(State().Piece.Column, 3) << "a press moves";
    padClock.Fire();
    EXPECT_EQ(State().Piece.Column, 2) << "a held move repeats";
    Set(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    EXPECT_FALSE(padClock.running) << "a release ends the repeat";

    Set(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_NE(State().Piece.Orientation, 1) << "the bottom face button turns";
    Set(SDL_CONTROLLER_BUTTON_A, false);

    Set(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    EXPECT_EQ(Timer().Interval(), 50u) << "a held Down falls faster";
    Unplug();
    ASSERT_TRUE(PadCountBecomes(0)) << "waited for the unplugged pad to be let go";
    EXPECT_EQ(Timer().Interval(), 500u) << "unplugging ends the faster fall";
    EXPECT_TRUE(Timer().Enabled()) << "and the game goes on";
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

} // namespace
} // namespace padanka::test
