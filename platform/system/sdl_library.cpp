#include "platform/system/sdl_library.h"

#include <dlfcn.h>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

namespace padanka {
namespace {

constexpr const char* LibraryName = "libSDL2-2.0.so.0";

template <typename Function> void Resolve(void* library, Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (function == nullptr) {
        throw std::runtime_error(std::string("zvuková knihovna SDL nemá funkci ") + name);
    }
}

SdlLibrary Load() {
    // Kept loaded for the rest of the run: SDL's threads may still be in it.
    // Lazy binding keeps the loader's lock, which the game's thread may need
    // too, for the shortest time.
    void* library = dlopen(LibraryName, RTLD_LAZY | RTLD_LOCAL);
    if (library == nullptr) {
        throw std::runtime_error(std::string("zvukovou knihovnu SDL nelze načíst: ") + dlerror());
    }
    SdlLibrary sdl{};
    Resolve(library, sdl.SetHint, "SDL_SetHint");
    Resolve(library, sdl.GetError, "SDL_GetError");
    Resolve(library, sdl.InitSubSystem, "SDL_InitSubSystem");
    Resolve(library, sdl.QuitSubSystem, "SDL_QuitSubSystem");
    Resolve(library, sdl.OpenAudioDevice, "SDL_OpenAudioDevice");
    Resolve(library, sdl.PauseAudioDevice, "SDL_PauseAudioDevice");
    Resolve(library, sdl.GetAudioDeviceStatus, "SDL_GetAudioDeviceStatus");
    Resolve(library, sdl.QueueAudio, "SDL_QueueAudio");
    Resolve(library, sdl.ClearQueuedAudio, "SDL_ClearQueuedAudio");
    Resolve(library, sdl.GetQueuedAudioSize, "SDL_GetQueuedAudioSize");
    Resolve(library, sdl.CloseAudioDevice, "SDL_CloseAudioDevice");
    Resolve(library, sdl.RWFromConstMem, "SDL_RWFromConstMem");
    Resolve(library, sdl.LoadWAV_RW, "SDL_LoadWAV_RW");
    Resolve(library, sdl.FreeWAV, "SDL_FreeWAV");
    Resolve(library, sdl.BuildAudioCVT, "SDL_BuildAudioCVT");
    Resolve(library, sdl.ConvertAudio, "SDL_ConvertAudio");
    Resolve(library, sdl.GameControllerUpdate, "SDL_GameControllerUpdate");
    Resolve(library, sdl.PeepEvents, "SDL_PeepEvents");
    Resolve(library, sdl.EventState, "SDL_EventState");
    Resolve(library, sdl.IsGameController, "SDL_IsGameController");
    Resolve(library, sdl.JoystickGetDeviceInstanceID, "SDL_JoystickGetDeviceInstanceID");
    Resolve(library, sdl.GameControllerOpen, "SDL_GameControllerOpen");
    Resolve(library, sdl.GameControllerPath, "SDL_GameControllerPath");
    Resolve(library, sdl.GameControllerClose, "SDL_GameControllerClose");
    Resolve(library, sdl.TLSCleanup, "SDL_TLSCleanup");
    return sdl;
}

} // namespace

const SdlLibrary& Sdl() {
    static std::mutex loading;
    static std::optional<SdlLibrary> loaded;
    const std::lock_guard lock(loading);
    if (!loaded) {
        loaded = Load();
    }
    return *loaded;
}

std::unique_lock<std::mutex> LockSdlSetup() {
    static std::mutex setup;
    return std::unique_lock(setup);
}

} // namespace padanka
