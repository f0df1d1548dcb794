#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <exception>

namespace padanka::test {

// The main of the tools that read and write the game's files for the scripts:
// the command line as Qt reads it, and a file the game would refuse reported
// with the game's own message and exit status 1.
inline int RunFileTool(int argc, char** argv, int (*run)(const QStringList& arguments)) {
    const QCoreApplication application(argc, argv);
    try {
        return run(QCoreApplication::arguments());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}

} // namespace padanka::test
