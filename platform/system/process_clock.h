#pragma once

namespace padanka {

// How long ago the system started this process, in milliseconds: the start
// of the program as the player met it, before the first line of main.
double MillisecondsSinceProcessStart();

} // namespace padanka
