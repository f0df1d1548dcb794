#pragma once

#include <QString>

#include <string_view>

// A file name from the game's list of names, for Qt's file functions.
inline QString fileName(std::string_view name) {
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}
