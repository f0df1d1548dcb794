/*
 * Checks how the high-score file is read, ranked and rewritten, byte for byte. TableBytes builds a
 * file by hand and Inserted works out what an insertion should leave, both without the code under
 * test, and the tests compare whole files against them. A file that is refused, or a score that
 * earns no place, must leave the file as it was. Tests that need a file write it into a temporary
 * folder of their own.
 */
#include "platform/system/error.h"
#include "records/top_table.h"
#include "support/byte_files.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

namespace padanka::test {
namespace {

struct Entry {
    // At most 20 bytes, since TableBytes copies the whole length into the record's 20-byte name
    // field.
    const char* name;
    std::int32_t score;
};

// Exactly ten entries from the highest score down, as TableBytes reads ten. The two scores of 400
// are there to test ties.
const std::vector<Entry> Standard = {
    {"Jana", 500},  {"Petr", 400}, {"Eva", 400}, {"Karel", 300}, {"Lucie", 200},
    {"Tomas", 100}, {"Marek", 50}, {"Iva", 40},  {"Ota", 30},    {"Zdena", 20},
};

// One byte of rank, one of name length, 20 of name, two of padding and four of score make 28.
constexpr std::size_t Record = 28;

// The file as the game ships it, written byte by byte. The name bytes after
// each name and the padding carry markers of their record, so a test sees what
// an insertion left alone.
Bytes TableBytes(const std::vector<Entry>& entries) {
    Bytes bytes(10 * Record);
    for (std::size_t place = 0; place < 10; ++place) {
        std::uint8_t* record = bytes.data() + place * Record;
        const std::size_t length = std::strlen(entries[place].name);
        record[0] = std::uint8_t(place + 1);
        record[1] = std::uint8_t(length);
        // The whole field is marked first and the name laid over it: "Jana" in the first record is
        // followed by sixteen bytes of 0xC0.
        std::memset(record + 2, int(0xC0 + place), 20);
        std::memcpy(record + 2, entries[place].name, length);
        record[22] = record[23] = std::uint8_t(0xE0 + place);
        for (std::size_t i = 0; i < 4; ++i) {
            // The lowest byte comes first, whatever the machine's own order: 500 is 0x1F4 and is
            // written F4 01 00 00. The cast to unsigned keeps the shift well defined for a
            // negative score.
            record[24 + i] = std::uint8_t(std::uint32_t(entries[place].score) >> (8 * i));
        }
    }
    return bytes;
}

// A program folder with its high-score file.
struct ProgramFolder {
    explicit ProgramFolder(const Bytes& table) { Write(table); }
    void Write(const Bytes& table) const { WriteBytes(file, table); }
    Bytes Read() const { return ReadBytes(file); }

    // Must stay declared before file, whose initializer asks it for the path; both are ready when
    // the constructor's body writes the table.
    TempFolder folder;
    std::filesystem::path file = folder.Path() / "Top10.sco";
};

TEST(TopTable, EarnedRankIsTheFirstPlaceWithALowerScore) {
    const ProgramFolder program(TableBytes(Standard));
    const TopTable table = ReadTopTable(TopTablePath(program.folder.Path()));
    // An equal score ranks behind those already there: 400 passes over both entries of 400 and
    // takes place 4 from Karel's 300. For the same reason 20 only equals the last entry and earns
    // 0, which means no place.
    const std::pair<std::int32_t, int> cases[] = {
        {501, 1}, {500, 2}, {401, 2}, {400, 4}, {201, 5}, {25, 10}, {21, 10}, {20, 0}, {-1, 0},
    };
    for (auto [score, rank] : cases) {
        EXPECT_EQ(FindEarnedRank(table, score), rank) << score;
    }
}

TEST(TopTable, FileIsFoundWithoutRegardToCase) {
    const ProgramFolder program(TableBytes(Standard));
    // Renamed before TopTablePath is asked, so the path has to come from the name really found in
    // the folder.
    std::filesystem::rename(program.file, program.folder.Path() / "TOP10.SCO");
    EXPECT_EQ(ReadTopTable(TopTablePath(program.folder.Path()))[0].Score, 500);
}

// The file the insertion should leave: the names and scores from place rank
// down move one record lower, the name at rank is written, nothing else changes.
Bytes Inserted(Bytes bytes, int rank, const Bytes& name, std::int32_t score) {
    // Goes from the bottom up so that each record is copied before it is overwritten. place counts
    // from 0 and rank from 1, so the loop ends at the record just below the new one, and rank 10
    // moves nothing. rank must not be 0, as the loop would then read before the first record.
    for (int place = 9; place >= rank; --place) {
        const std::uint8_t* above = bytes.data() + (place - 1) * Record;
        std::uint8_t* record = bytes.data() + place * Record;
        // Copies the length byte and only as many name bytes as it counts; the rest of the field
        // keeps what it held. When "Eva" moves onto "Karel", the bytes of "el" stay behind it.
        std::memcpy(record + 1, above + 1, 1 + above[1]);
        std::memcpy(record + 24, above + 24, 4);
    }
    std::uint8_t* record = bytes.data() + (rank - 1) * Record;
    record[1] = std::uint8_t(name.size());
    std::copy(name.begin(), name.end(), record + 2);
    for (std::size_t i = 0; i < 4; ++i) {
        record[24 + i] = std::uint8_t(std::uint32_t(score) >> (8 * i));
    }
    return bytes;
}

TEST(TopTable, EnteringANameMovesTheRestDownAndKeepsEveryOtherByte) {
    struct Case {
        std::int32_t score;
        const char* name;
        int rank;
    };
    // The cases cover the first place, a tie that goes behind both entries of 400, the last place
    // where nothing moves down, an empty name, and a score that earns no place.
    for (const Case& c : {Case{600, "Nova", 1}, Case{400, "Ivan", 4}, Case{25, "Jiri", 10},
                          Case{300, "", 5}, Case{20, "Nikdo", 0}}) {
        SCOPED_TRACE(c.score);
        const ProgramFolder program(TableBytes(Standard));
        const Bytes before = program.Read();
        EXPECT_EQ(EnterTopName(program.file, c.name, c.score), c.rank);
        const Bytes name(c.name, c.name + std::strlen(c.name));
        // Rank 0 is kept away from Inserted, which needs a rank from 1; the file must then be
        // unchanged.
        EXPECT_EQ(program.Read(), c.rank == 0 ? before : Inserted(before, c.rank, name, c.score));
    }

    const ProgramFolder program(TableBytes(Standard));
    EnterTopName(program.file, "Nova", 600);
    const TopTable table = ReadTopTable(program.file);
    EXPECT_EQ(TopEntryName(table[0]), "Nova");
    EXPECT_EQ(TopEntryName(table[1]), "Jana");
    EXPECT_EQ(TopEntryName(table[9]), "Ota") << "the former last place drops out";
    EXPECT_EQ(table[9].Score, 30);
}

TEST(TopTable, BytesAfterTheTenRecordsAreNeverLost) {
    for (std::size_t extra : {std::size_t(1), std::size_t(5000)}) {
        SCOPED_TRACE(extra);
        Bytes bytes = TableBytes(Standard);
        for (std::size_t i = 0; i < extra; ++i) {
            // The values change from byte to byte, starting 3, 10, 17, so a tail that is shifted
            // or cut would not compare equal.
            bytes.push_back(std::uint8_t(i * 7 + 3));
        }
        const ProgramFolder program(bytes);
        ASSERT_EQ(ReadTopTableForUpdate(program.file)[0].Score, 500);
        EXPECT_EQ(EnterTopName(program.file, "Nova", 600), 1);
        const Bytes name{'N', 'o', 'v', 'a'};
        // The insertion is worked out on the ten records alone and the original tail is added
        // after them, unmoved.
        Bytes expected = Inserted(TableBytes(Standard), 1, name, 600);
        expected.insert(expected.end(), bytes.begin() + 10 * Record, bytes.end());
        EXPECT_EQ(program.Read(), expected);
    }
}

TEST(TopTable, AFileFarLargerThanATableIsRefusedBeforeANameIsAsked) {
    Bytes bytes = TableBytes(Standard);
    // Just one byte over the limit, with ten valid records still at the front, so only the size
    // can be the reason for the refusal.
    bytes.resize(LargestTopTableFile + 1, 0x55);
    const ProgramFolder program(bytes);
    EXPECT_THROW(ReadTopTableForUpdate(program.file), PlatformError);
    EXPECT_THROW(EnterTopName(program.file, "Nova", 600), PlatformError);
    EXPECT_EQ(program.Read(), bytes);
}

TEST(TopTable, NamesAreKeptInWindows1250) {
    struct Case {
        QString typed;
        Bytes stored;
        QString shown;
    };
    // An e with a combining caron is joined into the single byte of ě. A character the code page
    // lacks becomes one question mark, even the emoji that takes two UTF-16 units. The 26 letters
    // are cut to the 20 that a record holds.
    const Case cases[] = {
        {QStringLiteral("Žluťoučký kůň"),
         {0x8E, 0x6C, 0x75, 0x9D, 0x6F, 0x75, 0xE8, 0x6B, 0xFD, 0x20, 0x6B, 0xF9, 0xF2},
         QStringLiteral("Žluťoučký kůň")},
        {QStringLiteral("e\u030Cx"), {0xEC, 0x78}, QStringLiteral("ěx")},
        {QStringLiteral("Ωmega 日"),
         {'?', 'm', 'e', 'g', 'a', ' ', '?'},
         QStringLiteral("?mega ?")},
        {QStringLiteral("x😀y"), {'x', '?', 'y'}, QStringLiteral("x?y")},
        {QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
         Bytes({'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J',
                'K', 'L', 'M', 'N', 'O', 'P', 'Q', 'R', 'S', 'T'}),
         QStringLiteral("ABCDEFGHIJKLMNOPQRST")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        EXPECT_EQ(EncodeTopName(c.typed), c.stored);
        const ProgramFolder program(TableBytes(Standard));
        // 1000 beats every standard score, so the name is sure to be in the first record.
        EnterTopName(program.file, c.typed, 1000);
        EXPECT_EQ(TopEntryName(ReadTopTable(program.file)[0]), c.shown);
    }
}

// Every byte a table may hold reads as a character that is stored as that
// byte again, so a name written by any program survives an insertion.
TEST(TopTable, EveryNameByteReadsBackAsItself) {
    // The range includes bytes to which Windows-1250 gives no character; they too must read as one
    // character and be stored unchanged.
    for (int byte = 0; byte < 256; ++byte) {
        const std::uint8_t stored[] = {std::uint8_t(byte)};
        const QString read = DecodeTopName(stored);
        ASSERT_EQ(read.size(), 1) << byte;
        EXPECT_EQ(EncodeTopName(read), Bytes{std::uint8_t(byte)}) << byte;
    }
    // The round trip above would also pass with a wrong but reversible mapping, so a few Czech
    // letters are compared with the characters they must show.
    const std::uint8_t czech[] = {0x8A, 0x9A, 0xC8, 0xE8, 0xD8, 0xF8, 0xCC, 0xEC, 0xD9, 0xF9};
    EXPECT_EQ(DecodeTopName(czech), QStringLiteral("ŠšČčŘřĚěŮů"));
}

TEST(TopTable, MissingShortOrDamagedFileIsRefusedByName) {
    struct Case {
        const char* what;
        std::function<void(Bytes&)> spoil;
        const char* reason;
    };
    // Ten records take 280 bytes, so 279 is one too few. The offsets count records from 0 and the
    // messages from 1: 4 * Record + 1 is the length byte of record 5, and 2 * Record is the rank
    // byte of record 3.
    const Case cases[] = {
        {"short", [](Bytes& bytes) { bytes.resize(279); }, "krátký"},
        {"name too long", [](Bytes& bytes) { bytes[4 * Record + 1] = 200; },
         "záznam 5 udává délku jména 200, nejvýše smí být 20"},
        {"rank out of order", [](Bytes& bytes) { bytes[2 * Record] = 7; },
         "záznam 3 má pořadí 7 místo 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bytes = TableBytes(Standard);
        c.spoil(bytes);
        const ProgramFolder program(bytes);
        // Reading and entering a name must both refuse the file, with the same reason and the
        // file's path in the message.
        for (const auto& operation : std::initializer_list<std::function<void()>>{
                 [&] { ReadTopTable(program.file); },
                 [&] { EnterTopName(program.file, "Nova", 600); }}) {
            try {
                operation();
                ADD_FAILURE() << "accepted";
            } catch (const PlatformError& error) {
                EXPECT_NE(std::string(error.what()).find(PathUtf8(program.file)),
                          std::string::npos);
                EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos)
                    << error.what();
            }
        }
        // EnterTopName must refuse before it writes, so the damaged file is still as it was
        // spoiled.
        EXPECT_EQ(program.Read(), bytes);
    }

    TempFolder empty;
    EXPECT_THROW(EnterTopName(TopTablePath(empty.Path()), "Nova", 600), PlatformError);
    EXPECT_FALSE(std::filesystem::exists(empty.Path() / "Top10.sco")) << "never created";
}

// The name dialog is not modal: other games may change the table before OK.
TEST(TopTable, TheScoreGoesWhereItRanksWhenTheNameIsEntered) {
    const ProgramFolder program(TableBytes(Standard));
    ASSERT_EQ(FindEarnedRank(ReadTopTable(program.file), 25), 10);

    std::vector<Entry> better = Standard;
    // The last place now equals the player's 25, and a tie earns nothing, so the rank of 10 found
    // above has become 0.
    better[9].score = 25;
    program.Write(TableBytes(better));
    EXPECT_EQ(EnterTopName(program.file, "Pozde", 25), 0);
    EXPECT_EQ(program.Read(), TableBytes(better));

    std::vector<Entry> worse = Standard;
    // Only 500 and 400 stay above 25, so the same score now goes to place 3, better than the place
    // it had at first.
    for (std::size_t place = 2; place < 10; ++place) {
        worse[place].score = 10;
    }
    program.Write(TableBytes(worse));
    EXPECT_EQ(EnterTopName(program.file, "Pozde", 25), 3);
    EXPECT_EQ(TopEntryName(ReadTopTable(program.file)[2]), "Pozde");
    EXPECT_EQ(ReadTopTable(program.file)[2].Score, 25);
}

} // namespace
} // namespace padanka::test
