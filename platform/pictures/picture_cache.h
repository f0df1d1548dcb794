#pragma once

#include <QImage>
#include <filesystem>

namespace padanka {

// The decoded pictures of the skin files, shared by every control that shows the
// same file: the 200 board cells decode their cube once, and a digit shown again
// is not decoded again. Each call still looks at the file, so a picture changed
// on disk is read afresh and a vanished or damaged one throws PlatformError
// naming the file, as loading it directly does. With keyColourRemoved the
// picture comes without the colour of its bottom-left pixel.
QImage CachedBitmap(const std::filesystem::path& file, bool keyColourRemoved);

} // namespace padanka
