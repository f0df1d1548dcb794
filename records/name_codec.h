#pragma once

#include "platform/files/record_file.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <span>

namespace padanka {

inline constexpr std::size_t TopNameCapacity = 20;

// High-score names are kept one byte a character in Windows-1250, the code page
// the table has always used. Answers the first 20 characters; one that the code
// page cannot hold is kept as "?".
Bytes EncodeTopName(const QString& name);

// The part of a typed or pasted name that the table keeps exactly: the
// characters Windows-1250 holds (composed, so that a letter typed as base and
// accent stays one letter), at most 20 of them.
QString KeepableTopName(const QString& name);
QString DecodeTopName(std::span<const std::uint8_t> bytes);

} // namespace padanka
