/*
 * Judges from environment variables and file names alone whether starting SDL's audio is worth
 * trying, and separately mutes ALSA's error printing. The probes run in turn until one succeeds,
 * with the scan of the sound card folder last. A yes is only a hint: a socket or device node can
 * exist and opening can still fail.
 */
#include "platform/audio/sound_system_unix.h"

#include <dlfcn.h>
#include <sstream>
#include <string>
#include <system_error>

namespace padanka {
namespace {

bool Exists(const std::filesystem::path& path) {
    // With an error_code, exists does not throw; a path that cannot be examined counts as absent.
    std::error_code error;
    return std::filesystem::exists(path, error);
}

std::string Value(const Environment& environment, const char* name) {
    // An unset variable arrives as null, from which no std::string may be built; callers see unset
    // and empty alike.
    const char* value = environment(name);
    return value != nullptr ? value : "";
}

bool HasPlaybackDevice(const std::filesystem::path& soundCards) {
    std::error_code error;
    // A missing or unreadable folder sets error, which ends the loop and yields false.
    for (std::filesystem::directory_iterator it(soundCards, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        // ALSA ends playback nodes in "p" and capture nodes in "c": "pcmC0D0p" matches, "pcmC0D0c"
        // does not.
        if (name.starts_with("pcmC") && name.ends_with("p")) {
            return true;
        }
    }
    return false;
}

// PULSE_SERVER is a list of servers; only a local socket can be looked for.
bool PulseServerMayExist(const Environment& environment) {
    const std::string servers = Value(environment, "PULSE_SERVER");
    if (servers.empty()) {
        const std::string runtime = Value(environment, "XDG_RUNTIME_DIR");
        return (!runtime.empty() && Exists(std::filesystem::path(runtime) / "pulse" / "native")) ||
               Exists("/run/pulse/native") || Exists("/var/run/pulse/native");
    }
    std::istringstream list(servers);
    for (std::string server; list >> server;) {
        if (server.starts_with("unix:")) {
            server.erase(0, 5);
        }
        // "unix:/tmp/p" is checked as "/tmp/p"; "tcp:host" has no leading slash and counts as
        // present.
        if (!server.starts_with("/") || Exists(server)) {
            return true;
        }
    }
    return false;
}

bool PipeWireMayExist(const Environment& environment) {
    std::string remote = Value(environment, "PIPEWIRE_REMOTE");
    if (remote.empty()) {
        remote = "pipewire-0";
    }
    if (remote.starts_with("/")) {
        return Exists(remote);
    }
    const std::string runtime = Value(environment, "XDG_RUNTIME_DIR");
    return !runtime.empty() && Exists(std::filesystem::path(runtime) / remote);
}

using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

} // namespace

bool SoundDeviceMayExist(const Environment& environment, const std::filesystem::path& soundCards) {
    return !Value(environment, "SDL_AUDIODRIVER").empty() || PulseServerMayExist(environment) ||
           PipeWireMayExist(environment) || HasPlaybackDevice(soundCards);
}

// libasound has come with SDL when SDL was built against it.
void SilenceSoundSystemMessages() {
    using SetHandler = int (*)(AlsaErrorHandler);
    // RTLD_NOLOAD gives a handle only if the library is already loaded; dlclose then drops just
    // this extra reference.
    if (void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD)) {
        if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
            set(IgnoreAlsaError);
        }
        dlclose(alsa);
    }
}

} // namespace padanka
