#include "platform/system/shared_library.h"

#include <dlfcn.h>
#include <stdexcept>

namespace padanka {

const char* const SdlLibraryFile = "libSDL2-2.0.so.0";

void* LoadLibraryForGood(const char* file) {
    // Lazy binding keeps the loader's lock, which the game's thread may need
    // too, for the shortest time.
    void* library = dlopen(file, RTLD_LAZY | RTLD_LOCAL);
    if (library == nullptr) {
        throw std::runtime_error(dlerror());
    }
    return library;
}

void* LibraryFunction(void* library, const char* name) {
    return dlsym(library, name);
}

} // namespace padanka
