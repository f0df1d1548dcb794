#pragma once

#include <string>

namespace padanka {

// The Czech reason for a Windows error code (GetLastError), or Windows' own
// text for it where no Czech one is known.
std::string CzechWindowsReason(unsigned long code);

} // namespace padanka
