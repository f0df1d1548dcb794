#include "shell/skin_preload.h"

#include "platform/files/file_names.h"

#include <QThread>
#include <exception>
#include <system_error>

namespace padanka {

SkinPreload::SkinPreload(std::function<std::filesystem::path()> folderToOpen, SkinOpener open)
    : open_(std::move(open)) {
    // Qt takes the first thread that uses it for the program's main thread, the
    // one its application object belongs on: this one, not the thread below,
    // which opens files with Qt before the application exists.
    QThread::currentThread();
    try {
        opened_ =
            std::async(std::launch::async, [folderToOpen = std::move(folderToOpen), open = open_] {
                Opened opened;
                try {
                    const std::filesystem::path folder = folderToOpen();
                    if (!folder.empty()) {
                        opened.Folder = AsFolder(folder);
                        opened.Pictures = open(opened.Folder);
                    }
                } catch (const std::exception&) {
                    // Open opens it again and reports what failed.
                }
                return opened;
            });
    } catch (const std::system_error&) {
        // No thread to spare: the main window opens the skin itself.
    }
}

Skin SkinPreload::Open(const std::filesystem::path& folder) {
    if (opened_.valid()) {
        Opened opened = opened_.get();
        if (opened.Pictures && SameFolder(opened.Folder, folder)) {
            return *std::move(opened.Pictures);
        }
    }
    return open_(folder);
}

} // namespace padanka
