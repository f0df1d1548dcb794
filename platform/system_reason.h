#pragma once

#include <string>

namespace padanka {

// The reason a system call failed, in Czech for the player: the system's own
// texts are English. Unusual codes keep their number so a report can be traced.
std::string SystemReason(int errorNumber);

} // namespace padanka
