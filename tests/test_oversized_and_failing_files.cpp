/*
 * Checks how the program's file code copes with files far too long and with writes that break off.
 * The first test puts small valid contents at the start of sparse 2 GiB files and expects the
 * readers either to take only what the format needs or to refuse with an error that gives the
 * reason. The second lowers the process's file size limit while a saved game or a high score is
 * being replaced, and expects the old file byte for byte with nothing beside it. The helpers at
 * the top build the small picture and sound from scratch.
 */
#include "platform/audio/sdl_sound_player.h"
#include "platform/files/little_endian.h"
#include "platform/files/record_file.h"
#include "platform/pictures/bitmap.h"
#include "platform/system/error.h"
#include "records/saved_game.h"
#include "records/top_table.h"
#include "support/byte_files.h"
#include "support/plain_game.h"
#include "support/record_bytes.h"
#include "support/temp_folder.h"

#include <QImage>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <sys/resource.h>

namespace padanka::test {
namespace {

// The shift is done in the wide type, since 2 << 30 does not fit a 32-bit int.
constexpr std::uintmax_t TwoGiB = std::uintmax_t(2) << 30;

Bytes SmallPicture() {
    // Only the unique name of the temporary folder is used. The scratch file stands beside that
    // folder, not in it, so it must be removed by hand below.
    const std::filesystem::path scratch = TempFolder().Path().string() + ".bmp";
    QImage picture(4, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(QString::fromStdString(scratch.string()), "BMP");
    Bytes bytes = ReadBytes(scratch);
    std::filesystem::remove(scratch);
    return bytes;
}

// Appends the low byte first: 300 in four bytes becomes 2C 01 00 00. The size must not exceed 4,
// the width of the value.
void PutLe(Bytes& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes.push_back(std::uint8_t(value >> (8 * i)));
    }
}

// Exactly four characters are taken, without a terminating zero, so the tag must have at least
// four.
void PutTag(Bytes& bytes, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(std::uint8_t(tag[i]));
    }
}

// 132 samples of mono 16-bit PCM at 8000 Hz.
Bytes ShortSound() {
    constexpr std::uint32_t DataBytes = 264;
    Bytes bytes;
    PutTag(bytes, "RIFF");
    // Counts what follows this field: 4 for WAVE, 24 for the format chunk, 8 for the data chunk's
    // header and 264 for the samples, together 300.
    PutLe(bytes, 36 + DataBytes, 4);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    PutLe(bytes, 16, 4);
    PutLe(bytes, 1, 2);
    PutLe(bytes, 1, 2);
    PutLe(bytes, 8000, 4);
    // Bytes per second: 8000 samples of 2 bytes.
    PutLe(bytes, 16000, 4);
    PutLe(bytes, 2, 2);
    PutLe(bytes, 16, 2);
    PutTag(bytes, "data");
    PutLe(bytes, DataBytes, 4);
    // Appends the 264 sample bytes to the header already built; the fill value applies only to the
    // new bytes.
    bytes.resize(bytes.size() + DataBytes, 0x10);
    return bytes;
}

// A file of the format followed by nothing, up to 2 GiB: sparse, so the test
// costs no disk, while the game would have to read it all to hold it.
std::filesystem::path HugeFile(const std::filesystem::path& folder, const std::string& name,
                               const Bytes& start) {
    const auto file = folder / name;
    WriteBytes(file, start);
    std::filesystem::resize_file(file, TwoGiB);
    return file;
}

TEST(OversizedFiles, A2GiBFileIsReadOnlyAsFarAsItsFormatReachesOrRefused) {
    TempFolder folder;
    // Must be set before the player opens its device, so that the test needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    const Bytes game = SavedGameBytesOf(
        1234, TPiece{.Row = 3, .Column = 4, .Orientation = 1, .Kind = PieceKind::Square});
    // Encoding what was read and comparing it with the original bytes shows that the endless zeros
    // behind the game had no influence.
    const SavedGameBytes read =
        EncodeSavedGame(ReadSavedGameFile(HugeFile(folder.Path(), "hra.pds", game)));
    EXPECT_EQ(Bytes(read.begin(), read.end()), game);

    EXPECT_EQ(ReadTopTable(HugeFile(folder.Path(), "Top10.sco", OrderedTableBytes()))[0].Score,
              100);

    EXPECT_EQ(LoadBitmap(HugeFile(folder.Path(), "Cube.bmp", SmallPicture())).size(), QSize(4, 2));
    // A header that claims more is refused from the header alone.
    Bytes claimsHugeSides = SmallPicture();
    // Overwrites the width at byte 18 and, below, the height at byte 22 of the bitmap header; the
    // pixels themselves stay those of the 4 × 2 picture.
    PutInt32(claimsHugeSides, 18, 5600);
    PutInt32(claimsHugeSides, 22, 5600);
    Bytes pixelsFarAway = SmallPicture();
    // Moves the start of the pixels to 1073741824. Two rows of 4 pixels at 3 bytes add 24, which
    // gives the 1073741848 in the expected message.
    PutInt32(pixelsFarAway, 10, std::int32_t(1) << 30);
    const struct {
        const char* name;
        Bytes start;
        const char* reason;
    } refused[] = {
        {"Form.bmp", claimsHugeSides, "5600 × 5600 bodů"},
        {"Prev.bmp", pixelsFarAway, "obrázek zabírá 1073741848 bajtů souboru"},
    };
    for (const auto& picture : refused) {
        const auto file = HugeFile(folder.Path(), picture.name, picture.start);
        try {
            LoadBitmap(file);
            ADD_FAILURE() << picture.name << " was loaded";
        } catch (const PlatformError& error) {
            EXPECT_EQ(error.File(), file);
            EXPECT_NE(std::string(error.what()).find(picture.reason), std::string::npos)
                << error.what();
        }
    }

    const auto sound = HugeFile(folder.Path(), "down.wav", ShortSound());
    SdlSoundPlayer player;
    player.SetFileName(sound);
    try {
        player.Open();
        ADD_FAILURE() << "a 2 GiB sound was opened";
    } catch (const PlatformError& error) {
        EXPECT_NE(std::string(error.what()).find("je větší než"), std::string::npos)
            << error.what();
    }
    // Cutting the file back leaves its first bytes unchanged, so length was the only reason for
    // the refusal. The same player must be able to open after having failed.
    std::filesystem::resize_file(sound, ShortSound().size());
    EXPECT_NO_THROW(player.Open()) << "the same sound at its own size plays";
}

// Lets a write reach only limit bytes into any file, as a full disk would, and
// ends that when the test leaves.
class WriteLimit {
public:
    explicit WriteLimit(rlim_t limit) {
        // Going over the limit raises this signal, which would end the process by default. With it
        // ignored, the write fails with an error that the program can report.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        // Only the soft limit is lowered. The hard one stays, because an ordinary process could
        // not raise it again in the destructor.
        const rlimit limited{limit, previous_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~WriteLimit() { setrlimit(RLIMIT_FSIZE, &previous_); }
    WriteLimit(const WriteLimit&) = delete;
    WriteLimit& operator=(const WriteLimit&) = delete;

private:
    rlimit previous_{};
};

TEST(FailingWrites, AWriteFailingAtAnyByteLeavesTheOldFileWholeAndNoTemporaryFile) {
    PlainGame game;
    // Differs from the 1234 points in the old file, so a replaced file could not pass for the old
    // one.
    game.State().Scores.Score = 999;
    game.State().Piece = TPiece{.Row = 1, .Column = 4, .Orientation = 1, .Kind = PieceKind::Line};
    const struct {
        const char* name;
        const char* file;
        Bytes old;
        std::function<void(const std::filesystem::path&)> write;
    } writes[] = {
        {"saving a game", "hra.pds",
         SavedGameBytesOf(
             1234, TPiece{.Row = 3, .Column = 4, .Orientation = 1, .Kind = PieceKind::Square}),
         [&](const auto& file) { SaveGameFile(file, game.State()); }},
        {"entering a high score", "Top10.sco", OrderedTableBytes(),
         [](const auto& file) { EnterTopName(file, QStringLiteral("Eva"), 5000); }},
    };
    for (const auto& write : writes) {
        // Covers failure at the first byte, right after it, halfway and at the last byte of the
        // old length. The new contents must be at least as long as the old ones for the last limit
        // to stop them.
        for (const rlim_t limit :
             {rlim_t(0), rlim_t(1), rlim_t(write.old.size() / 2), rlim_t(write.old.size() - 1)}) {
            SCOPED_TRACE(std::string(write.name) + ", disk full after " + std::to_string(limit));
            TempFolder folder;
            const auto file = folder.Path() / write.file;
            WriteBytes(file, write.old);
            try {
                // Lives only inside the try block, so the limit is lifted before the handler runs,
                // and the checks and their output are not hit by it. The old file is written
                // before it starts.
                const WriteLimit full(limit);
                write.write(file);
                ADD_FAILURE() << "written";
            } catch (const PlatformError& error) {
                EXPECT_EQ(error.File(), file);
                EXPECT_NE(std::string(error.what()).find("soubor je příliš velký"),
                          std::string::npos)
                    << error.what();
            }
            EXPECT_EQ(ReadBytes(file), write.old);
            // The name of the old file must be the only entry, so a partly written temporary file
            // left in the folder fails here.
            EXPECT_EQ(Entries(folder.Path()), std::set<std::string>{write.file});
        }
    }
}

} // namespace
} // namespace padanka::test
