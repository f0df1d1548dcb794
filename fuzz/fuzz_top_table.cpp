// A high-score table through the game's reader, then a name entered as at the
// end of a game, with score and name taken from the input's last bytes; the
// table is read back and compared with what the insertion must have done.
#include "scratch_folder.h"

#include "platform/system/error.h"
#include "records/top_table.h"

#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>

using namespace padanka;

namespace {

Bytes ReadBack(const std::filesystem::path& file) {
    std::ifstream input(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(input), {});
}

// Reads the last four bytes with the final one lowest: an input ending in 00 00 01 02 gives 258. A
// shorter input leaves the upper bits zero, an empty one scores 0, and a fourth byte from the end
// of 0x80 or more makes the score negative.
std::int32_t ScoreFrom(std::span<const std::uint8_t> input) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < std::min<std::size_t>(4, input.size()); ++i) {
        bits |= std::uint32_t(input[input.size() - 1 - i]) << (8 * i);
    }
    return std::int32_t(bits);
}

// Takes up to 20 bytes standing just before the four score bytes: of a 30-byte input, bytes 6 to
// 25 counted from 0. Inputs of four bytes or fewer give an empty name. Latin-1 turns each byte
// into one character, so no input is malformed as text.
QString NameFrom(std::span<const std::uint8_t> input) {
    const std::size_t length = std::min<std::size_t>(input.size(), 24);
    const auto name = input.last(length).first(length - std::min<std::size_t>(length, 4));
    return QString::fromLatin1(reinterpret_cast<const char*>(name.data()), qsizetype(name.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);
    const std::filesystem::path folder = fuzzing::ScratchFolder();
    const std::filesystem::path file = folder / "Top10.sco";
    fuzzing::WriteInput(file, input);

    TopTable before;
    try {
        before = ReadTopTable(file);
    } catch (const PlatformError&) {
        // Entering a name must fail on this file too. Broken aborts instead of throwing, so the
        // catch below cannot swallow its report.
        try {
            EnterTopName(file, QStringLiteral("Hráč"), 1);
            fuzzing::Broken("a name was entered into a table the reader refuses");
        } catch (const PlatformError&) {
        }
        if (ReadBack(file) != Bytes(input.begin(), input.end())) {
            fuzzing::Broken("a refused table was changed");
        }
        return 0;
    }

    const std::int32_t score = ScoreFrom(input);
    const int rank = EnterTopName(file, NameFrom(input), score);
    if (rank != FindEarnedRank(before, score)) {
        fuzzing::Broken("the name went to another place than the score earns");
    }
    if (rank == 0) {
        if (ReadBack(file) != Bytes(input.begin(), input.end())) {
            fuzzing::Broken("a score that earns no place changed the table");
        }
        return 0;
    }
    const TopTable after = ReadTopTable(file);
    for (int place = 1; place <= TopPlaces; ++place) {
        // With rank 3, places 1 and 2 keep their scores, 3 holds the new one and 4 takes the old
        // third, before[2]; the old last score drops out. The shifted index is used only past
        // rank, so it starts at rank - 1.
        const std::int32_t expected = place < rank    ? before[place - 1].Score
                                      : place == rank ? score
                                                      : before[place - 2].Score;
        if (after[place - 1].Score != expected || after[place - 1].Rank != place) {
            fuzzing::Broken("the table read back is not the insertion");
        }
    }
    return 0;
}
