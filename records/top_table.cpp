/*
 * Converts the high-score table between its 28-byte file records and TTopEntry values, and reads,
 * checks, changes and writes the file. Both reading functions and EnterTopName go through
 * DecodeTable, which refuses short or damaged data, so the ranks they work with are known to match
 * the places. EnterTopName decodes the file's bytes, finds the earned rank, moves the lower places
 * down, and encodes the result over those same bytes before writing them back.
 */
#include "records/top_table.h"

#include "layout/program_folder.h"
#include "platform/files/file_names.h"
#include "platform/files/little_endian.h"
#include "platform/files/record_file.h"
#include "platform/system/error.h"

#include <algorithm>
#include <optional>
#include <string>

namespace padanka {
namespace {

constexpr std::size_t RankAt = 0;
constexpr std::size_t NameLengthAt = 1;
constexpr std::size_t NameAt = 2;
// The 20 name bytes fill offsets 2 to 21, the two padding bytes follow, and the four score bytes
// from 24 end the record at 28.
constexpr std::size_t PaddingAt = 22;
constexpr std::size_t ScoreAt = 24;

// Never more than the 20 name bytes, whatever the length byte says.
std::span<const std::uint8_t> NameBytes(const TTopEntry& entry) {
    return std::span(entry.Name).first(std::min<std::size_t>(entry.NameLength, TopNameCapacity));
}

void PutName(TTopEntry& entry, std::span<const std::uint8_t> name) {
    // The cut comes before the length is stored, so NameLength cannot exceed 20 here. A 3-byte
    // name put over an 8-byte one leaves five old bytes behind it, which NameLength hides.
    const std::span<const std::uint8_t> kept = name.first(std::min(name.size(), TopNameCapacity));
    entry.NameLength = std::uint8_t(kept.size());
    std::ranges::copy(kept, entry.Name.begin());
}

TTopEntry DecodeEntry(std::span<const std::uint8_t, TopEntrySize> bytes) {
    TTopEntry entry;
    entry.Rank = bytes[RankAt];
    // Taken as found, even above 20, because FindDamage has to see the real value to refuse it.
    entry.NameLength = bytes[NameLengthAt];
    std::ranges::copy(bytes.subspan<NameAt, TopNameCapacity>(), entry.Name.begin());
    std::ranges::copy(bytes.subspan<PaddingAt, 2>(), entry.Padding.begin());
    entry.Score = GetInt32(bytes, ScoreAt);
    return entry;
}

void EncodeEntry(const TTopEntry& entry, std::span<std::uint8_t, TopEntrySize> bytes) {
    bytes[RankAt] = entry.Rank;
    bytes[NameLengthAt] = entry.NameLength;
    std::ranges::copy(entry.Name, bytes.begin() + NameAt);
    std::ranges::copy(entry.Padding, bytes.begin() + PaddingAt);
    PutInt32(bytes, ScoreAt, entry.Score);
}

// The game never writes such a table; one that says otherwise was damaged
// outside it and is not worth guessing about.
std::optional<std::string> FindDamage(const TopTable& table) {
    for (int place = 1; place <= TopPlaces; ++place) {
        const TTopEntry& entry = table[place - 1];
        const std::string record = "záznam " + std::to_string(place);
        if (entry.NameLength > TopNameCapacity) {
            return record + " udává délku jména " + std::to_string(entry.NameLength) +
                   ", nejvýše smí být " + std::to_string(TopNameCapacity);
        }
        // Each record must carry its own place, so this one test catches swapped, repeated and
        // out-of-range ranks: a second record with rank 1 is refused.
        if (entry.Rank != place) {
            return record + " má pořadí " + std::to_string(entry.Rank) + " místo " +
                   std::to_string(place);
        }
    }
    return std::nullopt;
}

TopTable DecodeTable(std::span<const std::uint8_t> bytes, const std::filesystem::path& file) {
    // Only too few bytes are an error; a longer file passes, and what lies beyond the ten records
    // is not examined.
    if (bytes.size() < TopTableSize) {
        throw PlatformError("Soubor je příliš krátký", file,
                            "má " + std::to_string(bytes.size()) + " bajtů, očekáváno " +
                                std::to_string(TopTableSize));
    }
    TopTable table;
    for (std::size_t i = 0; i < table.size(); ++i) {
        table[i] = DecodeEntry(bytes.subspan(i * TopEntrySize).first<TopEntrySize>());
    }
    if (const std::optional<std::string> damage = FindDamage(table)) {
        throw PlatformError("Poškozená tabulka nejlepších", file, *damage);
    }
    return table;
}

// Only the ten records change; whatever follows them in the file stays.
void EncodeTable(const TopTable& table, Bytes& bytes) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        EncodeEntry(table[i], std::span(bytes).subspan(i * TopEntrySize).first<TopEntrySize>());
    }
}

// The game never shortens the table, so an insertion carries every byte of it.
Bytes ReadWholeTableFile(const std::filesystem::path& file) {
    return ReadWholeFile(file, LargestTopTableFile);
}

} // namespace

QString TopEntryName(const TTopEntry& entry) {
    return DecodeTopName(NameBytes(entry));
}

int FindEarnedRank(const TopTable& table, std::int32_t score) {
    // The scan runs from the best place and the comparison is strict. With scores 900, 500, 500
    // and 200, a new 500 stops at the fourth record and answers 4.
    const auto beaten =
        std::ranges::find_if(table, [&](const TTopEntry& entry) { return score > entry.Score; });
    return beaten == table.end() ? 0 : beaten->Rank;
}

void InsertTopEntry(TopTable& table, int rank, std::span<const std::uint8_t> name,
                    std::int32_t score) {
    // at() throws for a rank outside 1 to 10, before any record has changed.
    TTopEntry& entered = table.at(rank - 1);
    // Works upwards from the last place, so each record is copied down before it is overwritten.
    // For rank 9 only place 10 takes over place 9; for rank 10 nothing moves.
    for (int below = TopPlaces - 1; below >= rank; --below) {
        PutName(table[below], NameBytes(table[below - 1]));
        table[below].Score = table[below - 1].Score;
    }
    PutName(entered, name);
    entered.Score = score;
}

std::filesystem::path TopTablePath(const std::filesystem::path& programDir) {
    return FindNoCase(programDir, files::TopTable);
}

TopTable ReadTopTable(const std::filesystem::path& file) {
    return DecodeTable(ReadFileStart(file, TopTableSize), file);
}

TopTable ReadTopTableForUpdate(const std::filesystem::path& file) {
    // Reads under the same size limit as EnterTopName, so a file too large for the insertion
    // already fails here.
    const TopTable table = DecodeTable(ReadWholeTableFile(file), file);
    CheckWritable(file);
    return table;
}

void WriteTopTable(const std::filesystem::path& file, const TopTable& table) {
    // Starts from an empty 280-byte buffer, so unlike EnterTopName this carries over nothing that
    // followed the records in an existing file.
    Bytes bytes(TopTableSize);
    EncodeTable(table, bytes);
    WriteFileAtomically(file, bytes);
}

int EnterTopName(const std::filesystem::path& file, const QString& name, std::int32_t score) {
    // These bytes serve twice: they are decoded into the table, and later take the changed
    // records, which keeps the rest of the file.
    Bytes bytes = ReadWholeTableFile(file);
    TopTable table = DecodeTable(bytes, file);
    const int rank = FindEarnedRank(table, score);
    if (rank != 0) {
        InsertTopEntry(table, rank, EncodeTopName(name), score);
        EncodeTable(table, bytes);
        WriteFileAtomically(file, bytes);
    }
    return rank;
}

} // namespace padanka
