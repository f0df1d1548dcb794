#include "platform/widgets/font_configuration.h"

namespace padanka {

// Windows keeps its fonts in the system: there is no configuration to read
// before Qt asks for the font list.
void ReadFontConfiguration() {}

} // namespace padanka
