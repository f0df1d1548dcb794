#pragma once

#include "records/name_codec.h"

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

namespace padanka {

inline constexpr int TopPlaces = 10;
inline constexpr std::size_t TopEntrySize = 28;
inline constexpr std::size_t TopTableSize = TopEntrySize * TopPlaces;
// Bytes after the ten records are kept, but a file this large is no table.
inline constexpr std::size_t LargestTopTableFile = 1024 * 1024;

// One place of the high-score table. Only the first NameLength name bytes
// count; the rest of them and the padding carry nothing and are kept as found.
struct TTopEntry {
    std::uint8_t Rank = 0;
    std::uint8_t NameLength = 0;
    std::array<std::uint8_t, TopNameCapacity> Name{};
    std::array<std::uint8_t, 2> Padding{};
    std::int32_t Score = 0;
};

// Best place first; each record's Rank is its place number.
using TopTable = std::array<TTopEntry, TopPlaces>;

QString TopEntryName(const TTopEntry& entry);

// The rank byte of the first record whose score is lower than score, or 0 when
// the score beats none: an equal score ranks below the one stored.
int FindEarnedRank(const TopTable& table, std::int32_t score);

// Puts name and score at place rank (1 to 10); the names and scores below move
// down one place and the last drops out. Every record keeps its rank byte, and
// of the bytes after a name only those the new name covers change.
void InsertTopEntry(TopTable& table, int rank, std::span<const std::uint8_t> name,
                    std::int32_t score);

// "Top10.sco" in the program folder, found without regard to case.
std::filesystem::path TopTablePath(const std::filesystem::path& programDir);

// Reads all ten records; throws PlatformError naming the file when it is
// missing, shorter than 280 bytes, or damaged (a name longer than 20 bytes,
// rank bytes other than 1 to 10 in order).
TopTable ReadTopTable(const std::filesystem::path& file);

// The table as an insertion will find it: fails like ReadTopTable, and also
// when the file cannot be written or is larger than LargestTopTableFile, so a
// game over can tell before it asks for a name that could not be kept.
TopTable ReadTopTableForUpdate(const std::filesystem::path& file);

// Writes a table of exactly ten records in one step: a failure leaves the old
// file intact.
void WriteTopTable(const std::filesystem::path& file, const TopTable& table);

// The name entry's OK: reads the table as it stands now, and when score earns a
// place there, enters the name at that place and writes the table back whole,
// with any bytes after the ten records, in one step. Answers the place used,
// or 0 when the table was left unchanged.
int EnterTopName(const std::filesystem::path& file, const QString& name, std::int32_t score);

} // namespace padanka
