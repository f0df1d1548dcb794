#pragma once

namespace padanka {

// Reads the system's font configuration, as Qt does the first time it needs
// a font; may run on any thread, before the application exists.
void ReadFontConfiguration();

} // namespace padanka
