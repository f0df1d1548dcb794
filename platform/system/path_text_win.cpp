#include "platform/system/path_text.h"

namespace padanka {

// File names here are UTF-16, as QString is; narrow strings would go through
// the system's code page and lose what it lacks.
QString PathText(const std::filesystem::path& path) {
    return QString::fromStdWString(path.wstring());
}

std::filesystem::path TextPath(const QString& text) {
    return text.toStdWString();
}

std::string PathUtf8(const std::filesystem::path& path) {
    return PathText(path).toStdString();
}

std::filesystem::path Utf8Path(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size())).toStdWString();
}

} // namespace padanka
