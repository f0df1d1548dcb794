#include "platform/widgets/font_configuration.h"

#include <fontconfig/fontconfig.h>

namespace padanka {

// Fontconfig parses its configuration files once per process and keeps the
// result; Qt's own call then finds it made.
void ReadFontConfiguration() {
    FcInit();
}

} // namespace padanka
