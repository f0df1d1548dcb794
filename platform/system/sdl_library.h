#pragma once

#include <SDL.h>
#include <functional>
#include <mutex>
#include <optional>

namespace padanka {

// SDL's game-controller functions. SDL_GameControllerPath came with SDL 2.24;
// an older SDL still plays sound, and pads then stay off.
struct SdlPadFunctions {
    decltype(&SDL_GameControllerUpdate) GameControllerUpdate;
    decltype(&SDL_PeepEvents) PeepEvents;
    decltype(&SDL_EventState) EventState;
    decltype(&SDL_IsGameController) IsGameController;
    decltype(&SDL_JoystickGetDeviceInstanceID) JoystickGetDeviceInstanceID;
    decltype(&SDL_GameControllerOpen) GameControllerOpen;
    decltype(&SDL_GameControllerPath) GameControllerPath;
    decltype(&SDL_GameControllerClose) GameControllerClose;
};

// SDL and the thirty libraries it brings are loaded only when the game first
// needs sound or finds a gamepad, off its start-up path: a start without a
// sound device or a pad never pays for them in time or memory. Only the
// functions the game uses.
struct SdlLibrary {
    decltype(&SDL_SetHint) SetHint;
    decltype(&SDL_GetError) GetError;
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice;
    decltype(&SDL_GetAudioDeviceStatus) GetAudioDeviceStatus;
    decltype(&SDL_QueueAudio) QueueAudio;
    decltype(&SDL_ClearQueuedAudio) ClearQueuedAudio;
    decltype(&SDL_GetQueuedAudioSize) GetQueuedAudioSize;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice;
    decltype(&SDL_RWFromConstMem) RWFromConstMem;
    decltype(&SDL_LoadWAV_RW) LoadWAV_RW;
    decltype(&SDL_FreeWAV) FreeWAV;
    decltype(&SDL_BuildAudioCVT) BuildAudioCVT;
    decltype(&SDL_ConvertAudio) ConvertAudio;
    decltype(&SDL_TLSCleanup) TLSCleanup;
    // None when this SDL lacks any of them.
    std::optional<SdlPadFunctions> Pads;
};

// Takes SDL's functions from lookup (which answers nullptr for a missing one);
// throws std::runtime_error, in Czech, naming a missing function that sound needs.
SdlLibrary ResolveSdl(const std::function<void*(const char* name)>& lookup);

// Loads SDL on the first call, from any thread; throws std::runtime_error,
// in Czech, when it cannot be loaded.
const SdlLibrary& Sdl();
// SDL's game-controller functions; throws std::runtime_error when this SDL
// has none.
const SdlPadFunctions& SdlPads();

// SDL keeps its hints and its count of the users of each of its parts without
// a lock: the sound thread and the gamepads set hints and start or stop a part
// only while holding this one.
std::unique_lock<std::mutex> LockSdlSetup();

} // namespace padanka
