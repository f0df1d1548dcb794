/*
 * Loads SDL at run time and hands out its functions as a table of pointers. Sdl() fills the table
 * once under a lock: Load opens the library and ResolveSdl looks up each name, where a missing
 * sound function throws but a missing pad function only leaves Pads empty. SdlPads() goes through
 * Sdl(), so asking for pads can also be what loads SDL.
 */
#include "platform/system/sdl_library.h"

#include "platform/system/shared_library.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace padanka {
namespace {

// Function is deduced from the field, whose type comes from SDL's header. The name is not checked
// against it: a wrong but existing name would compile, be found and be called with the wrong
// signature.
template <typename Function>
bool Find(const std::function<void*(const char*)>& lookup, Function& function, const char* name) {
    function = reinterpret_cast<Function>(lookup(name));
    return function != nullptr;
}

template <typename Function>
void Require(const std::function<void*(const char*)>& lookup, Function& function,
             const char* name) {
    if (!Find(lookup, function, name)) {
        throw std::runtime_error(std::string("zvuková knihovna SDL nemá funkci ") + name);
    }
}

std::optional<SdlPadFunctions> FindPads(const std::function<void*(const char*)>& lookup) {
    SdlPadFunctions pads{};
    // Stops at the first missing function; the partly filled pads is then dropped, so callers get
    // the whole set or none.
    const bool all =
        Find(lookup, pads.GameControllerUpdate, "SDL_GameControllerUpdate") &&
        Find(lookup, pads.PeepEvents, "SDL_PeepEvents") &&
        Find(lookup, pads.EventState, "SDL_EventState") &&
        Find(lookup, pads.IsGameController, "SDL_IsGameController") &&
        Find(lookup, pads.JoystickGetDeviceInstanceID, "SDL_JoystickGetDeviceInstanceID") &&
        Find(lookup, pads.GameControllerOpen, "SDL_GameControllerOpen") &&
        Find(lookup, pads.GameControllerPath, "SDL_GameControllerPath") &&
        Find(lookup, pads.GameControllerClose, "SDL_GameControllerClose");
    return all ? std::optional(pads) : std::nullopt;
}

SdlLibrary Load() {
    void* library = nullptr;
    try {
        library = LoadLibraryForGood(SdlLibraryFile);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(std::string("zvukovou knihovnu SDL nelze načíst: ") +
                                 error.what());
    }
    return ResolveSdl([library](const char* name) { return LibraryFunction(library, name); });
}

} // namespace

SdlLibrary ResolveSdl(const std::function<void*(const char*)>& lookup) {
    SdlLibrary sdl{};
    Require(lookup, sdl.SetHint, "SDL_SetHint");
    Require(lookup, sdl.GetError, "SDL_GetError");
    Require(lookup, sdl.InitSubSystem, "SDL_InitSubSystem");
    Require(lookup, sdl.QuitSubSystem, "SDL_QuitSubSystem");
    Require(lookup, sdl.OpenAudioDevice, "SDL_OpenAudioDevice");
    Require(lookup, sdl.PauseAudioDevice, "SDL_PauseAudioDevice");
    Require(lookup, sdl.GetAudioDeviceStatus, "SDL_GetAudioDeviceStatus");
    Require(lookup, sdl.QueueAudio, "SDL_QueueAudio");
    Require(lookup, sdl.ClearQueuedAudio, "SDL_ClearQueuedAudio");
    Require(lookup, sdl.GetQueuedAudioSize, "SDL_GetQueuedAudioSize");
    Require(lookup, sdl.CloseAudioDevice, "SDL_CloseAudioDevice");
    Require(lookup, sdl.RWFromConstMem, "SDL_RWFromConstMem");
    Require(lookup, sdl.LoadWAV_RW, "SDL_LoadWAV_RW");
    Require(lookup, sdl.FreeWAV, "SDL_FreeWAV");
    Require(lookup, sdl.BuildAudioCVT, "SDL_BuildAudioCVT");
    Require(lookup, sdl.ConvertAudio, "SDL_ConvertAudio");
    Require(lookup, sdl.TLSCleanup, "SDL_TLSCleanup");
    sdl.Pads = FindPads(lookup);
    return sdl;
}

const SdlLibrary& Sdl() {
    static std::mutex loading;
    static std::optional<SdlLibrary> loaded;
    const std::lock_guard lock(loading);
    // When Load throws, loaded stays empty and the next call tries again.
    if (!loaded) {
        loaded = Load();
    }
    // The reference outlives the lock, which is sound because loaded is static and not assigned
    // again once filled.
    return *loaded;
}

const SdlPadFunctions& SdlPads() {
    const SdlLibrary& sdl = Sdl();
    if (!sdl.Pads) {
        throw std::runtime_error("knihovna SDL je příliš stará pro herní ovladače");
    }
    return *sdl.Pads;
}

std::unique_lock<std::mutex> LockSdlSetup() {
    static std::mutex setup;
    // The caller owns the lock and must keep it in a variable, as a discarded result unlocks at
    // once. The mutex is not recursive: a thread already holding it must not ask again.
    return std::unique_lock(setup);
}

} // namespace padanka
