#pragma once

#include <chrono>

namespace padanka {

// How long the program may take to end once its windows are closed and its
// files written: a sound server that hangs, or a device still closing, must not
// keep a process alive that the player and the session think is gone. The
// player's half second also holds the closing itself, which on a loaded
// two-core machine took up to 160 ms before the grace began.
inline constexpr std::chrono::milliseconds EndGrace{150};

// Lets the program end normally, but no later than grace from now: should it
// still run then (a thread held up inside the sound library), it ends at once
// with exitCode, running no further destructors. Call once, after the last
// file has been written.
void EndProcessWithin(std::chrono::milliseconds grace, int exitCode);

// Ends the process at once with exitCode, with no exit handlers and no
// destructors: the sound library's could wait for the very thread that holds
// the process up.
void EndProcessNow(int exitCode);

} // namespace padanka
