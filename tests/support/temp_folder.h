#pragma once

#include <QTemporaryDir>
#include <filesystem>

namespace padanka::test {

// A fresh folder that disappears with the test.
class TempFolder {
public:
    std::filesystem::path Path() const { return dir_.path().toStdString(); }

private:
    QTemporaryDir dir_;
};

} // namespace padanka::test
