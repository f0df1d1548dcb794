#include "platform/files/documents_folder.h"

#include "platform/system/path_text.h"

#include <QDir>

// windows.h first: the shell headers build on it.
#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

namespace padanka {

// The known folder follows the player's choice, also when Documents has been
// moved to another drive or to OneDrive; the home folder stands in where the
// system cannot tell it.
std::filesystem::path PlayersDocumentsFolder() {
    wchar_t* found = nullptr;
    const HRESULT result =
        ::SHGetKnownFolderPath(FOLDERID_Documents, KF_FLAG_DEFAULT, nullptr, &found);
    std::filesystem::path folder = SUCCEEDED(result) && found != nullptr
                                       ? std::filesystem::path(found)
                                       : TextPath(QDir::homePath());
    ::CoTaskMemFree(found);
    return folder;
}

} // namespace padanka
