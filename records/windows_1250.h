#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace padanka {

// The Windows-1250 code page, which the high-score table's names have always
// used, held by the game itself: Qt reads it only with ICU, which its Windows
// build lacks. Bytes below 0x80 are ASCII; the five bytes the code page leaves
// undefined stand for the control characters of their own value, as ICU reads
// them, so every byte a table holds reads back as it was.
char16_t Windows1250Character(std::uint8_t byte);
std::optional<std::uint8_t> Windows1250Byte(char32_t character);

} // namespace padanka
