#include "platform/error.h"
#include "platform/sdl_sound_player.h"
#include "support/temp_folder.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <SDL.h>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

namespace padanka::test {
namespace {

// SDL's dummy driver stands in for a sound card: the real decoding and queueing
// run, the samples go nowhere.
class SoundPlayerTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(SoundPlayerTest, PlaysTheFiveShippedSounds) {
    SdlSoundPlayer player;
    for (const char* name : {"start.wav", "down.wav", "line.wav", "rotace.wav", "konec.wav"}) {
        SCOPED_TRACE(name);
        player.Close();
        player.SetFileName(std::filesystem::path(PADANKA_PROGRAM_DIR) / name);
        ASSERT_NO_THROW(player.Open());
        player.Play();
        EXPECT_TRUE(player.IsPlaying());
    }
    player.Close();
    EXPECT_FALSE(player.IsPlaying()) << "closing stops the sound";
}

TEST_F(SoundPlayerTest, OpenFailsAtOnceOnAMissingOrUnplayableFile) {
    TempFolder folder;
    const auto noise = folder.Path() / "noise.wav";
    QFile file(QString::fromStdString(noise.string()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("RIFF....WAVEnot really");
    file.close();
    SdlSoundPlayer player;
    for (const auto& path : {folder.Path() / "missing.wav", noise}) {
        player.SetFileName(path);
        try {
            player.Open();
            ADD_FAILURE() << "opened " << path;
        } catch (const PlatformError& error) {
            EXPECT_EQ(error.File(), path);
        }
        EXPECT_THROW(player.Play(), PlatformError) << "nothing is open to play";
    }
}

int ThreadCount() {
    return int(std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                             std::filesystem::directory_iterator()));
}

// Waits with the event loop running until done() holds or five seconds pass.
bool WaitFor(const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < limit) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return done();
}

// A silent game must not be woken by SDL's audio thread: the device is open
// only from opening a sound until it has been heard.
TEST_F(SoundPlayerTest, NoAudioThreadOnceTheSoundHasBeenHeard) {
    const int threadsBefore = ThreadCount();
    SdlSoundPlayer player;
    player.SetFileName(std::filesystem::path(PADANKA_PROGRAM_DIR) / "rotace.wav");
    for (const bool play : {false, true}) {
        SCOPED_TRACE(play ? "played" : "only opened, as the check at start-up does");
        player.Open();
        EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
        if (play) {
            player.Play();
            EXPECT_TRUE(player.IsPlaying());
        }
        EXPECT_TRUE(WaitFor([] { return SDL_WasInit(SDL_INIT_AUDIO) == 0; }))
            << "SDL's audio still running";
        EXPECT_FALSE(player.IsPlaying());
        EXPECT_TRUE(WaitFor([&] { return ThreadCount() == threadsBefore; }))
            << ThreadCount() << " threads, " << threadsBefore << " before";
    }
    player.Play();
    EXPECT_TRUE(player.IsPlaying()) << "the opened sound plays again after the device closed";
}

} // namespace
} // namespace padanka::test
