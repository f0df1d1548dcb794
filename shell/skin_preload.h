#pragma once

#include "shell/skin.h"

#include <filesystem>
#include <functional>
#include <future>
#include <optional>

namespace padanka {

// Opens the skin the start will show on a thread of its own, from the first
// line of main, while the application is made: decoding its pictures is the
// largest part of making the main window. Open hands that skin over only to
// the first opening of the very folder it opened, and opens anything else
// itself, so a setting changed meanwhile is still followed (and a picture
// changed meanwhile is decoded again at its first look, as always). A skin that
// failed ahead is opened again by Open, which reports what failed.
class SkinPreload {
public:
    // folderToOpen runs on the thread; an empty folder opens nothing ahead.
    explicit SkinPreload(std::function<std::filesystem::path()> folderToOpen,
                         SkinOpener open = Skin::Open);

    Skin Open(const std::filesystem::path& folder);

private:
    struct Opened {
        std::filesystem::path Folder;
        std::optional<Skin> Pictures;
    };

    SkinOpener open_;
    // Its end waits for the thread.
    std::future<Opened> opened_;
};

} // namespace padanka
