/*
 * Plays a game while the sound device is stuck and checks that the tick and the keys still take
 * effect. The fixture copies the sounds into the game's folder, puts the player over a scripted
 * output held in both opening and closing, and hands that player to the program. The test then
 * releases one hold at a time: opening, after which the sound menu item becomes available, and
 * closing, after which the newest sound gets through.
 */
#include "layout/program_folder.h"
#include "platform/audio/sdl_sound_player.h"
#include "support/game_fixture.h"
#include "support/scripted_output.h"
#include "support/wait_for.h"

namespace padanka::test {
namespace {

// The real windows and the game's own sound player, over a sound device that
// the test can hold in opening or closing as a slow sound server does.
class SoundNeverWaitsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        for (std::string_view sound : files::Sounds) {
            std::filesystem::copy_file(std::filesystem::path(PADANKA_PROGRAM_DIR) / sound,
                                       folder->Path() / sound,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        // The raw pointer is taken before the move, since afterwards the unique_ptr is empty and
        // the player has the output.
        auto scripted = std::make_unique<ScriptedOutput>();
        output = scripted.get();
        soundPlayer = std::make_unique<SdlSoundPlayer>(std::move(scripted));
        // Both holds must be set before the program is built: its start-up leads to the device
        // check, which could otherwise run through before the test looks.
        output->Hold("open", true);
        output->Hold("close", true);
        program = std::make_unique<Program>(ShellServices{
            folder->Path(), folder->UserDataPath(), random, *soundPlayer, dialogs, clock, end});
    }
    // The holds go first, so that nothing is still stuck in the device when objects are destroyed.
    // The program refers to the player but belongs to the base class, so without the reset it
    // would outlive the player, a member of this class.
    void TearDown() override {
        output->Hold("open", false);
        output->Hold("close", false);
        program.reset();
    }

    // Before the first call this is an empty string, which matches no "play " prefix, so it can be
    // polled at any time.
    std::string LastCall() const {
        const auto calls = output->Calls();
        return calls.empty() ? std::string() : calls.back();
    }

    ScriptedOutput* output = nullptr;
    std::unique_ptr<SdlSoundPlayer> soundPlayer;
};

TEST_F(SoundNeverWaitsTest, TicksAndKeysAreHandledWhileTheDeviceIsStuckOpeningOrClosing) {
    ASSERT_TRUE(WaitFor([&] { return output->HeldIn() == "open"; }));
    EXPECT_FALSE(View().Zvuk1().Enabled()) << "not offered before the device has answered";
    EXPECT_FALSE(View().Zvuk1().Checked());
    output->Hold("open", false);
    ASSERT_TRUE(WaitFor([&] { return View().Zvuk1().Enabled(); }));
    EXPECT_TRUE(View().Zvuk1().Checked());

    // The device closes after the check, and is held there.
    ASSERT_TRUE(WaitFor([&] { return output->HeldIn() == "close"; }));
    // The draws are kind and orientation of the falling piece, then the same for the next one.
    NewGame({LineDraw, 0, LineDraw, 0});
    ASSERT_TRUE(Timer().Enabled());
    const TPiece entered = State().Piece;
    Tick();
    EXPECT_EQ(State().Piece.Row, entered.Row + 1) << "the tick moved the piece down";
    PressKey(Qt::Key_Left);
    EXPECT_EQ(State().Piece.Column, entered.Column - 1) << "the key moved the piece";
    PressKey(Qt::Key_Up);
    // A turn counts the orientation down and wraps: 3 becomes 2, and 1 becomes 4.
    EXPECT_EQ(State().Piece.Orientation, entered.Orientation == 1 ? 4 : entered.Orientation - 1)
        << "the piece turned";
    // Still held in closing, so the tick and both keys were handled during the stuck call and not
    // after it.
    EXPECT_EQ(output->HeldIn(), "close") << "the game waited for the sound device";

    output->Hold("close", false);
    ASSERT_TRUE(WaitFor([&] { return LastCall().starts_with("play "); }));
    EXPECT_EQ(LastCall(), PlayCallOf(folder->Path() / "rotace.wav"))
        << "the newest sound reaches the device";
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

} // namespace
} // namespace padanka::test
