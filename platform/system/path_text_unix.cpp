#include "platform/system/path_text.h"

namespace padanka {

// File names here are bytes, UTF-8 on every desktop: they pass as they are,
// and bytes that are no UTF-8 become replacement characters only on screen.
QString PathText(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

std::filesystem::path TextPath(const QString& text) {
    return text.toStdString();
}

std::string PathUtf8(const std::filesystem::path& path) {
    return path.string();
}

std::filesystem::path Utf8Path(std::string_view text) {
    return std::string(text);
}

} // namespace padanka
