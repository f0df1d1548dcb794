/*
 * Opens and plays real and hand-made WAV files through the game's player, with SDL's dummy driver
 * or a broken ALSA set-up below it. The calls follow the order SetFileName, Open, Play; a bad file
 * is refused by Open with a PlatformError that carries its path, and a Play after that throws too.
 * The later tests watch SDL's audio state, the number of threads and the error output to see that
 * the device is let go once it is no longer needed and that a missing one stays quiet.
 */
#include "platform/audio/sdl_sound_player.h"
#include "platform/audio/sound_file.h"
#include "platform/system/error.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <QCoreApplication>
#include <QFile>
#include <SDL.h>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>

namespace padanka::test {
namespace {

// SDL's dummy driver stands in for a sound card: the real decoding and queueing
// run, the samples go nowhere.
class SoundPlayerTest : public ::testing::Test {
protected:
    // SDL reads the variable when its audio starts, so it has to be set before a player first uses
    // the device. The 1 replaces a value that is already there.
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(SoundPlayerTest, PlaysTheFiveShippedSounds) {
    SdlSoundPlayer player;
    for (const char* name : {"start.wav", "down.wav", "line.wav", "rotace.wav", "konec.wav"}) {
        SCOPED_TRACE(name);
        // In the first round nothing is open yet, so Close must also work on a fresh player.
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
    QFile file(PathText(noise));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The RIFF and WAVE marks are in their places, but plain text follows where the chunks should
    // be, so looking at the marks alone would not be enough to refuse it.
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

// Appends the lowest size bytes of value, lowest byte first as WAV wants them, whatever the byte
// order of the machine: 0x11 in two bytes becomes 11 00.
void PutLe(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes += char(value >> (8 * i));
    }
}

// A mono WAV of the given format tag and bits, whose data chunk declares
// declaredData bytes and holds dataBytes of them.
std::string Wave(std::uint16_t tag, std::uint16_t bits, std::uint32_t declaredData,
                 std::size_t dataBytes, std::uint32_t rate = 8000) {
    std::string fmt;
    PutLe(fmt, tag, 2);
    PutLe(fmt, 1, 2);
    PutLe(fmt, rate, 4);
    // Bytes per second, then bytes per block. The PCM values count two bytes a sample, so they fit
    // only 16 bits: 8000 Hz gives 16000 and 2. The other format gets fixed values, whatever the
    // rate.
    PutLe(fmt, tag == 1 ? 2 * rate : 4055, 4);
    PutLe(fmt, tag == 1 ? 2 : 256, 2);
    PutLe(fmt, bits, 2);
    std::string body = "WAVEfmt ";
    PutLe(body, std::uint32_t(fmt.size()), 4);
    body += fmt + "data";
    PutLe(body, declaredData, 4);
    body += std::string(dataBytes, '\x10');
    std::string file = "RIFF";
    // The outer size counts the bytes really present, not the declared ones: 36 of header plus the
    // data. With 200 data bytes it is 236, and the whole file has 244 bytes.
    PutLe(file, std::uint32_t(body.size()), 4);
    return file + body;
}

TEST_F(SoundPlayerTest, EmptyOrOversizedSoundsAreRefusedBeforeDecoding) {
    // The declared size 0xFFFFFF00 is the 4294967040 in the expected message. At 20 Hz, 40000
    // bytes are 20000 samples or 1000 seconds, so a small file can still be too long. The last row
    // holds the permitted number of bytes as data alone, and its 44 bytes of header push the file
    // over the limit.
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"no WAV at all", "this is no sound", "není platný zvuk WAV"},
        {"IMA ADPCM header, declared data, no bytes", Wave(0x11, 4, 256, 0), "žádné vzorky"},
        {"PCM with an empty data chunk", Wave(1, 16, 0, 0), "žádné vzorky"},
        {"data chunk declaring 4 GB", Wave(1, 16, 0xFFFFFF00u, 100), "udává 4294967040 bajtů"},
        {"40 KB holding 16 minutes at 20 Hz", Wave(1, 16, 40000, 40000, 20), "příliš dlouhý"},
        {"file larger than any sound effect",
         Wave(1, 16, std::uint32_t(MaxSoundFileBytes), MaxSoundFileBytes), "je větší než"},
    };
    TempFolder folder;
    SdlSoundPlayer player;
    for (const auto& sound : cases) {
        SCOPED_TRACE(sound.name);
        const auto path = folder.Path() / "sound.wav";
        // The stream is closed at the end of the statement, so the bytes are on file before Open
        // reads them. Each row overwrites the same path.
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(sound.bytes.data(), std::streamsize(sound.bytes.size()));
        player.SetFileName(path);
        try {
            player.Open();
            ADD_FAILURE() << "opened";
        } catch (const PlatformError& error) {
            EXPECT_EQ(error.File(), path);
            // Only a fragment of the message is compared, enough to tell which rule refused the
            // sound.
            EXPECT_NE(std::string(error.what()).find(sound.reason), std::string::npos)
                << error.what();
        }
        EXPECT_THROW(player.Play(), PlatformError);
    }
    const auto playable = folder.Path() / "short.wav";
    // Built by the same function and opened by the same player as the refused ones, so the
    // refusals came from neither the header's form nor a player spoilt by earlier failures.
    const std::string shortSound = Wave(1, 16, 200, 200);
    std::ofstream(playable, std::ios::binary)
        .write(shortSound.data(), std::streamsize(shortSound.size()));
    player.SetFileName(playable);
    EXPECT_NO_THROW(player.Open()) << "a short sound of the same form still plays";
}

TEST_F(SoundPlayerTest, ASoundTruncatedWhileTheGameRunsIsRefusedAndPlaysAgainOnceRestored) {
    TempFolder folder;
    const auto sound = folder.Path() / "rotace.wav";
    std::filesystem::copy_file(std::filesystem::path(PADANKA_PROGRAM_DIR) / "rotace.wav", sound);
    const auto size = std::filesystem::file_size(sound);
    SdlSoundPlayer player;
    player.SetFileName(sound);
    for (const std::uintmax_t truncated :
         {std::uintmax_t(0), std::uintmax_t(30), std::uintmax_t(44)}) {
        SCOPED_TRACE(truncated);
        std::filesystem::resize_file(sound, truncated);
        try {
            player.Open();
            ADD_FAILURE() << "opened";
        } catch (const PlatformError& error) {
            EXPECT_EQ(error.File(), sound);
        }
    }
    // copy_file without options fails when the target exists, so the damaged file has to go first.
    std::filesystem::remove(sound);
    std::filesystem::copy_file(std::filesystem::path(PADANKA_PROGRAM_DIR) / "rotace.wav", sound);
    ASSERT_EQ(std::filesystem::file_size(sound), size);
    ASSERT_NO_THROW(player.Open());
    player.Play();
    EXPECT_TRUE(player.IsPlaying());
}

// Linux lists each thread of the process as one entry in this folder, so the number of entries is
// the number of threads.
int ThreadCount() {
    return int(std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                             std::filesystem::directory_iterator()));
}

// A silent game must not be woken by SDL's audio thread: the device is open
// only from the check or a sound until it has been heard.
TEST_F(SoundPlayerTest, NoAudioThreadOnceTheSoundHasBeenHeard) {
    SdlSoundPlayer player;
    // Counted after the player is built, so a thread that the player has started by then belongs
    // to the baseline and is not taken for SDL's.
    const int threadsBefore = ThreadCount();
    player.SetFileName(std::filesystem::path(PADANKA_PROGRAM_DIR) / "rotace.wav");
    for (const bool play : {false, true}) {
        SCOPED_TRACE(play ? "played" : "only checked, as at start-up");
        // The callback below writes to this variable by reference, so each round waits for the
        // answer before the variable goes out of scope.
        std::optional<std::string> answer;
        if (play) {
            player.Open();
            player.Play();
            EXPECT_TRUE(player.IsPlaying());
        } else {
            player.CheckDevice([&](const std::string& failure) { answer = failure; });
            ASSERT_TRUE(WaitFor([&] { return answer.has_value(); }));
            EXPECT_EQ(*answer, "");
        }
        EXPECT_TRUE(WaitFor([&] { return !player.IsPlaying(); })) << "never heard to its end";
        EXPECT_TRUE(WaitFor([] { return SDL_WasInit(SDL_INIT_AUDIO) == 0; }))
            << "SDL's audio still running";
        // Polled like the two checks before it, because the end of a thread may show a moment
        // after SDL's audio is down.
        EXPECT_TRUE(WaitFor([&] { return ThreadCount() == threadsBefore; }))
            << ThreadCount() << " threads, " << threadsBefore << " before";
    }
    // There is no Open here: the file opened in the last round must have outlived the closing of
    // the device.
    player.Play();
    EXPECT_TRUE(player.IsPlaying()) << "the opened sound plays again after the device closed";
    EXPECT_TRUE(WaitFor([] { return SDL_WasInit(SDL_INIT_AUDIO) != 0; }));
}

// Without a sound device ALSA prints its failed attempts on the terminal; the
// check only says that there is none. ALSA is given a default device that
// does not exist, as on a machine without a sound card.
TEST(SoundPlayerWithoutDevice, TheCheckFailsAndNothingIsPrinted) {
    TempFolder folder;
    const auto config = folder.Path() / "asound.conf";
    // The default device is led to a name that this configuration does not define, so opening it
    // fails even on a machine with a sound card.
    std::ofstream(config) << "pcm.!default { type plug slave.pcm \"nowhere\" }\n";
    // Copied into a string before setenv, which may invalidate the pointer that getenv returned.
    const std::string driverBefore =
        std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("ALSA_CONFIG_PATH", config.c_str(), 1);
    std::optional<std::string> answer;
    // Google Test redirects the file descriptor itself, so lines printed by the C code of ALSA are
    // caught as well as those from C++ streams.
    testing::internal::CaptureStderr();
    {
        // The player lives in its own block, so whatever its destruction prints is captured too.
        SdlSoundPlayer player;
        player.SetFileName(std::filesystem::path(PADANKA_PROGRAM_DIR) / "down.wav");
        player.CheckDevice([&](const std::string& failure) { answer = failure; });
        // The result is not asserted here: leaving the test early would keep the capture and the
        // changed environment for later tests. The answer is checked once both are put back.
        WaitFor([&] { return answer.has_value(); });
    }
    const std::string printed = testing::internal::GetCapturedStderr();
    unsetenv("ALSA_CONFIG_PATH");
    setenv("SDL_AUDIODRIVER", driverBefore.c_str(), 1);
    ASSERT_TRUE(answer.has_value());
    EXPECT_NE(*answer, "");
    EXPECT_EQ(printed, "");
}

} // namespace
} // namespace padanka::test
