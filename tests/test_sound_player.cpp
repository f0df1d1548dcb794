#include "platform/error.h"
#include "platform/sdl_sound_player.h"
#include "support/temp_folder.h"

#include <QFile>
#include <cstdlib>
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

} // namespace
} // namespace padanka::test
