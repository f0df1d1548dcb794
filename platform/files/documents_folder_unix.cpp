#include "platform/files/documents_folder.h"

#include "platform/system/path_text.h"

#include <QDir>

namespace padanka {

// The desktop's own "Documents" is a name that changes with the language; the
// player's files have always gone to the home folder.
std::filesystem::path PlayersDocumentsFolder() {
    return TextPath(QDir::homePath());
}

} // namespace padanka
