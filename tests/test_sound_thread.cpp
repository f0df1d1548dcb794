/*
 * Drives the game's sound player over a scripted device and checks both what the player tells the
 * game and which calls reached the device. The device's work runs beside the test's thread, so a
 * test first makes the game's calls and then waits with WaitFor until the recorded calls, a held
 * operation or a callback shows how far that work has come. Expectations on what the device did
 * come after such a wait; those on IsPlaying may also come straight after the call.
 */
#include "platform/audio/sdl_sound_player.h"
#include "support/scripted_output.h"
#include "support/wait_for.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace padanka::test {
namespace {

using namespace std::chrono_literals;

const std::filesystem::path Shipped = PADANKA_PROGRAM_DIR;

struct Failure {
    std::filesystem::path file;
    std::string message;
};

// The game's player over a device the test drives.
struct ScriptedPlayer {
    ScriptedPlayer() {
        auto scripted = std::make_unique<ScriptedOutput>();
        // The player takes over the output, so the pointer has to be read before the move. It is
        // valid only as long as the player keeps the device.
        output = scripted.get();
        player = std::make_unique<SdlSoundPlayer>(std::move(scripted));
        // The handler holds this object's address, so a ScriptedPlayer has to stay where it was
        // made.
        player->SetFailureHandler(
            [this](const std::filesystem::path& file, const std::string& message) {
                failures.push_back({file, message});
            });
    }

    // The sound step of the game: close, open the file, play it.
    void Play(const char* name) {
        player->Close();
        player->SetFileName(Shipped / name);
        player->Open();
        player->Play();
    }

    bool Called(const std::string& call) const { return Count(call) > 0; }
    long Count(const std::string& call) const {
        const auto calls = output->Calls();
        return std::count(calls.begin(), calls.end(), call);
    }
    // Counted by prefix, because a play call carries its number of bytes: sounds of different
    // lengths all count here.
    long Plays() const {
        const auto calls = output->Calls();
        return std::count_if(calls.begin(), calls.end(),
                             [](const std::string& call) { return call.starts_with("play "); });
    }

    ScriptedOutput* output = nullptr;
    std::unique_ptr<SdlSoundPlayer> player;
    std::vector<Failure> failures;
};

// The play call a shipped file causes when no lead-in of silence goes before it.
std::string ShippedPlayCall(const char* name) {
    return PlayCallOf(Shipped / name);
}

TEST(SoundDevice, TheGameThreadNeverWaitsForTheDeviceAndTheNewestSoundIsPlayed) {
    ScriptedPlayer sound;
    // The hold is set before the check starts, and the wait below makes sure the device is already
    // stuck in opening when the game's calls begin. Without that wait they might all return before
    // the device was busy.
    sound.output->Hold("open", true);
    std::optional<std::string> answer;
    sound.player->SetFileName(Shipped / "down.wav");
    sound.player->CheckDevice([&](const std::string& failure) { answer = failure; });
    ASSERT_TRUE(WaitFor([&] { return sound.output->HeldIn() == "open"; }));

    // The device is stuck in opening; every call of the game returns all the same.
    sound.Play("rotace.wav");
    sound.Play("line.wav");
    sound.player->Close();
    sound.Play("line.wav");
    // The newest sound counts as playing from the moment it is asked for, though the device has
    // not opened yet.
    EXPECT_TRUE(sound.player->IsPlaying());
    EXPECT_EQ(sound.output->HeldIn(), "open") << "the game's thread waited for the device";
    EXPECT_FALSE(answer.has_value());

    sound.output->Hold("open", false);
    // Both are awaited, since the answer to the check alone would not show that a play call was
    // recorded.
    ASSERT_TRUE(WaitFor([&] { return answer.has_value() && sound.Plays() > 0; }));
    EXPECT_EQ(*answer, "") << "the device works";
    EXPECT_EQ(sound.Plays(), 1) << "sounds replaced while the device was busy are not played";
    EXPECT_TRUE(sound.Called(ShippedPlayCall("line.wav")));
    EXPECT_TRUE(sound.failures.empty());
}

TEST(SoundDevice, ASoundPlaysToItsEndAndTheServerGetsItsTailBeforeTheDeviceCloses) {
    ScriptedPlayer sound;
    sound.output->SetPlaysFor(300ms);
    sound.Play("down.wav");
    EXPECT_TRUE(sound.player->IsPlaying());
    ASSERT_TRUE(WaitFor([&] { return sound.Called("close"); }));
    EXPECT_FALSE(sound.player->IsPlaying());
    EXPECT_FALSE(sound.Called("stop")) << "nothing cut the sound short";
    // A close right at the end of the 300 ms would fail here: the server's tail has to pass as
    // well.
    EXPECT_GE(sound.output->Between("play", "close"), 300ms + SoundThread::ServerTail);

    // Ten seconds keep the sound from ending by itself before Close is called. The counts below
    // are 2 because the record still holds the first sound's calls.
    sound.output->SetPlaysFor(10s);
    sound.Play("konec.wav");
    ASSERT_TRUE(WaitFor([&] { return sound.Count("open") == 2 && sound.Plays() == 2; }));
    sound.player->Close();
    EXPECT_FALSE(sound.player->IsPlaying()) << "closing stops the sound";
    ASSERT_TRUE(WaitFor([&] { return sound.Count("close") == 2; }));
    EXPECT_TRUE(sound.Called("stop"));
    EXPECT_LT(sound.output->Between("play", "close"), 10s)
        << "the stopped sound was not waited for";
}

TEST(SoundDevice, OnlyASoundIntoADeviceJustOpenedComesAfterTheDevicesLeadInOfSilence) {
    ScriptedPlayer sound;
    sound.output->SetLeadIn(40ms);
    sound.output->SetPlaysFor(300ms);
    const std::string alone = ShippedPlayCall("rotace.wav");
    // The digits after "play " are the sound's length in bytes, to which the lead-in can be added.
    const long soundBytes = std::stol(alone.substr(std::string("play ").size()));
    // Frames in 40 ms, times the channels, times two bytes a sample. The multiplication comes
    // before the division by 1000 to keep the integer result exact: 22050 Hz and one channel, for
    // example, would give 882 frames and 1764 bytes.
    const long leadInBytes = 40 * AudioFrequency / 1000 * AudioChannels * 2;
    const std::string afterLeadIn = "play " + std::to_string(soundBytes + leadInBytes);

    sound.Play("rotace.wav");
    ASSERT_TRUE(WaitFor([&] { return sound.Plays() == 1; }));
    EXPECT_EQ(sound.output->Calls().back(), afterLeadIn) << "the device was just opened";
    // This has to fall within the 300 ms the first sound lasts, so that the device is still open;
    // the single open counted below confirms it.
    sound.Play("rotace.wav");
    ASSERT_TRUE(WaitFor([&] { return sound.Plays() == 2; }));
    EXPECT_EQ(sound.Count("open"), 1);
    EXPECT_EQ(sound.output->Calls().back(), alone) << "the device was still playing";
    // Once the close is recorded, the next sound can only go to a device opened anew.
    ASSERT_TRUE(WaitFor([&] { return sound.Called("close"); }));
    sound.Play("rotace.wav");
    ASSERT_TRUE(WaitFor([&] { return sound.Plays() == 3; }));
    EXPECT_EQ(sound.output->Calls().back(), afterLeadIn) << "the device was opened again";
}

TEST(SoundDevice, ASoundServerThatGoesAwayFailsTheSoundOnceAndTheGameGoesOn) {
    ScriptedPlayer sound;
    sound.Play("down.wav");
    ASSERT_TRUE(WaitFor([&] { return sound.Plays() == 1; }));

    // The server goes only after the first sound has reached the device, so the one failure
    // belongs to line.wav.
    sound.output->SetServer(false);
    sound.Play("line.wav");
    ASSERT_TRUE(WaitFor([&] { return !sound.failures.empty(); }));
    EXPECT_FALSE(sound.player->IsPlaying());
    EXPECT_EQ(sound.failures.front().file, Shipped / "line.wav");
    EXPECT_NE(sound.failures.front().message.find("line.wav"), std::string::npos);
    EXPECT_NE(sound.failures.front().message.find("zvukové zařízení chybí: Connection refused"),
              std::string::npos)
        << sound.failures.front().message;
    // A refused open is recorded under a text of its own, so Count("open") leaves it out.
    EXPECT_TRUE(sound.Called("open refused"));

    sound.output->SetServer(true);
    sound.Play("rotace.wav");
    // The two are down.wav and rotace.wav; line.wav never became a play call.
    ASSERT_TRUE(WaitFor([&] { return sound.Plays() == 2; }));
    EXPECT_EQ(sound.failures.size(), 1u);
    EXPECT_EQ(sound.output->Calls().back(), ShippedPlayCall("rotace.wav"))
        << "the server is back: the device opens again and plays";
}

TEST(SoundDevice, TheCheckSaysWhetherADeviceOpensAndLeavesNoDeviceOpen) {
    const struct {
        bool server;
        std::string answer;
    } cases[] = {{true, ""}, {false, "Connection refused"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.server ? "a server" : "no server");
        // A new player for each case, so the counts of calls start from zero.
        ScriptedPlayer sound;
        sound.output->SetServer(c.server);
        std::optional<std::string> answer;
        sound.player->SetFileName(Shipped / "down.wav");
        sound.player->CheckDevice([&](const std::string& failure) { answer = failure; });
        ASSERT_TRUE(WaitFor([&] { return answer.has_value(); }));
        EXPECT_EQ(*answer, c.answer);
        EXPECT_TRUE(sound.failures.empty()) << "the check is answered, never reported";
        // The answer does not show that the device is closed already, so the closes are counted
        // once its work has ended. Without a server nothing was opened, hence no close.
        EXPECT_TRUE(WaitFor([&] { return !sound.output->Working(); }));
        EXPECT_EQ(sound.Count("close"), c.server ? 1 : 0);
    }
}

} // namespace
} // namespace padanka::test
