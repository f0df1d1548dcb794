/*
 * Builds the whole high-score table in memory from ten fixed entries and writes it to a file in
 * one call. Each name is turned letter by letter into single bytes and placed in a fixed-size
 * record. A letter without a byte, or a name that is too long, makes the save fail before the file
 * is opened, so a file already at that path keeps its contents.
 */
#include "top10.h"

#include <QByteArray>
#include <QFile>

#include <array>
#include <cstdint>
#include <optional>

namespace {

constexpr int recordSize = 28;
constexpr int nameCapacity = 20;

struct Entry {
    const char16_t* name;
    std::int32_t score;
};

constexpr std::array<Entry, 10> entries{{
    {u"Jiří", 50000},
    {u"Šárka", 40000},
    {u"Čenda", 30000},
    {u"Žofie", 20000},
    {u"Ondřej", 15000},
    {u"Eliška", 10000},
    {u"Tomáš", 5000},
    {u"Věra", 2500},
    {u"Radek", 1000},
    {u"Kuba", 500},
}};

// The Windows-1250 bytes of the Czech letters; ASCII is the same in both.
std::optional<char> windows1250(char16_t letter) {
    if (letter < 0x80) {
        return static_cast<char>(letter);
    }
    static constexpr std::array<std::pair<char16_t, unsigned char>, 30> czech{{
        {u'á', 0xE1}, {u'Á', 0xC1}, {u'č', 0xE8}, {u'Č', 0xC8}, {u'ď', 0xEF}, {u'Ď', 0xCF},
        {u'é', 0xE9}, {u'É', 0xC9}, {u'ě', 0xEC}, {u'Ě', 0xCC}, {u'í', 0xED}, {u'Í', 0xCD},
        {u'ň', 0xF2}, {u'Ň', 0xD2}, {u'ó', 0xF3}, {u'Ó', 0xD3}, {u'ř', 0xF8}, {u'Ř', 0xD8},
        {u'š', 0x9A}, {u'Š', 0x8A}, {u'ť', 0x9D}, {u'Ť', 0x8D}, {u'ú', 0xFA}, {u'Ú', 0xDA},
        {u'ů', 0xF9}, {u'Ů', 0xD9}, {u'ý', 0xFD}, {u'Ý', 0xDD}, {u'ž', 0x9E}, {u'Ž', 0x8E},
    }};
    for (const auto& [unicode, byte] : czech) {
        if (unicode == letter) {
            return static_cast<char>(byte);
        }
    }
    return std::nullopt;
}

std::optional<QByteArray> record(int rank, const Entry& entry) {
    QByteArray name;
    for (const char16_t* letter = entry.name; *letter; ++letter) {
        const std::optional<char> byte = windows1250(*letter);
        if (!byte) {
            return std::nullopt;
        }
        name.append(*byte);
    }
    // Measured after encoding, where each letter is one byte.
    if (name.size() > nameCapacity) {
        return std::nullopt;
    }
    // Starting from zeros leaves the unused name bytes and the two bytes at 22 and 23 at 0. The
    // rank is at 0, the name's length at 1, the name from 2 and the score from 24.
    QByteArray bytes(recordSize, '\0');
    bytes[0] = static_cast<char>(rank);
    bytes[1] = static_cast<char>(name.size());
    bytes.replace(2, name.size(), name);
    const auto score = static_cast<std::uint32_t>(entry.score);
    for (int i = 0; i < 4; ++i) {
        // Lowest byte first, whatever the machine's own order: 50000 is 0xC350 and is stored as 50
        // C3 00 00.
        bytes[24 + i] = static_cast<char>((score >> (8 * i)) & 0xffu);
    }
    return bytes;
}

} // namespace

bool saveTop10(const QString& path) {
    QByteArray table;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::optional<QByteArray> bytes = record(static_cast<int>(i) + 1, entries[i]);
        if (!bytes) {
            return false;
        }
        table.append(*bytes);
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(table) == table.size();
}
