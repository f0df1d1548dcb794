/*
 * Converts names between QString and Windows-1250 bytes. Names are composed and then walked by
 * whole code points, so "e" with a combining caron counts as one character against the limit.
 */
#include "records/name_codec.h"

#include "records/windows_1250.h"

#include <optional>
#include <string>

namespace padanka {
namespace {

std::u32string ComposedCharacters(const QString& name) {
    return name.normalized(QString::NormalizationForm_C).toStdU32String();
}

} // namespace

Bytes EncodeTopName(const QString& name) {
    Bytes bytes;
    for (const char32_t character : ComposedCharacters(name)) {
        if (bytes.size() == TopNameCapacity) {
            break;
        }
        bytes.push_back(Windows1250Byte(character).value_or('?'));
    }
    return bytes;
}

QString KeepableTopName(const QString& name) {
    std::u32string kept;
    for (const char32_t character : ComposedCharacters(name)) {
        if (kept.size() == TopNameCapacity) {
            break;
        }
        // A character the code page lacks is dropped and uses up no room: 25 characters with 6
        // such among them keep 19, where EncodeTopName would stop after 20.
        if (Windows1250Byte(character)) {
            kept.push_back(character);
        }
    }
    return QString::fromStdU32String(kept);
}

QString DecodeTopName(std::span<const std::uint8_t> bytes) {
    std::u16string name;
    for (const std::uint8_t byte : bytes) {
        // Every character of this code page fits one UTF-16 unit, so no surrogate pairs arise.
        name.push_back(Windows1250Character(byte));
    }
    return QString::fromStdU16String(name);
}

} // namespace padanka
