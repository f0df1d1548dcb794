#pragma once

#include "platform/system/path_text.h"

#include <QTemporaryDir>
#include <filesystem>

namespace padanka::test {

// A fresh folder that disappears with the test.
class TempFolder {
public:
    std::filesystem::path Path() const { return TextPath(dir_.path()); }

private:
    QTemporaryDir dir_;
};

} // namespace padanka::test
