#pragma once

#include <QStringList>

namespace padanka {

// The arguments without the options Qt itself takes from any program's command
// line (-platform offscreen, -style=fusion, --reverse, -display :1 …), each
// with its value. What is left is the program's name and the game's own
// options; Qt still sees the whole command line when the game starts.
QStringList WithoutQtOptions(const QStringList& arguments);

} // namespace padanka
