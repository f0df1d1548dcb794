#pragma once

namespace padanka {

// Qt's accessibility connects to the desktop session's bus from the main thread
// while the first window is shown, and waits for every answer: a bus that
// accepts and never answers would hold the window back for good, and with no
// bus named libdbus starts one of its own for the display (a fork from Qt's
// bus thread, and a daemon left behind). Before the application object and
// any other thread exist, this leaves such a bus out of the run: an unnamed
// bus is marked absent, and a named bus that does not answer within
// BusAnswerWait is marked absent too, so the game runs without accessibility
// rather than not at all. An accessibility bus named apart from the session's
// (AT_SPI_BUS_ADDRESS) that does not answer is forgotten, and Qt asks the
// session bus for it. A bus that answers is left to Qt, which then finds it
// answering.
void LeaveOutAnUnansweringSessionBus();

inline constexpr int BusAnswerWaitMs = 250;

} // namespace padanka
