#pragma once

#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

namespace padanka {

// The game's texts are Unicode: QString, and UTF-8 in std::string (its
// messages and the names it looks up). Paths pass between them and the file
// system whole on every system, however a folder is named ("Úroveň ěščřž").
QString PathText(const std::filesystem::path& path);
std::filesystem::path TextPath(const QString& text);
std::string PathUtf8(const std::filesystem::path& path);
std::filesystem::path Utf8Path(std::string_view text);

} // namespace padanka
