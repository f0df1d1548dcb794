#pragma once

#include <QStringList>
#include <string_view>

namespace padanka {

// The program's arguments as the system gives them, whole: on Windows in
// UTF-16, so a file name keeps every letter the 8-bit code page lacks.
QStringList ProgramArguments(int argc, char** argv);

// Whether the command line's answers can be printed: a terminal, a redirected
// output, or on Windows the console of the program that started this one,
// which a windowed program is attached to here. Without one they go to a box.
bool ReachConsole();

// UTF-8 text onto standard output or standard error, as the console shows it.
void PrintOut(std::string_view text);
void PrintError(std::string_view text);

} // namespace padanka
