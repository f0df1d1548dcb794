#include "platform/audio/sdl_audio_device.h"

#include "platform/audio/sound_lead_in.h"
#include "platform/system/sdl_library.h"

#ifndef _WIN32
#include "platform/audio/sound_system_unix.h"
#endif

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace padanka {

SdlAudioDevice::~SdlAudioDevice() {
    Close();
}

void SdlAudioDevice::Open() {
    if (device_ != 0) {
        return;
    }
#ifndef _WIN32
    // Windows' audio service answers SDL at once, with or without a device, so
    // only here is there something cheaper to ask first.
    if (!SoundDeviceMayExist(std::getenv)) {
        throw std::runtime_error("není tu zvukový server ani zvuková karta");
    }
#endif
    const SdlLibrary& sdl = Sdl();
    {
        const std::unique_lock setup = LockSdlSetup();
        // SDL would take SIGTERM and SIGINT for a quit event that nothing reads,
        // and the game could then not be ended by kill, logout or Ctrl+C.
        sdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
#ifndef _WIN32
        SilenceSoundSystemMessages();
#endif
        if (sdl.InitSubSystem(SDL_INIT_AUDIO) != 0) {
            const std::string reason = sdl.GetError();
            sdl.TLSCleanup();
            throw std::runtime_error(reason);
        }
    }
    SDL_AudioSpec wanted{};
    wanted.freq = AudioFrequency;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = AudioChannels;
    wanted.samples = 1024;
    SDL_AudioSpec obtained{};
    device_ = sdl.OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
        const std::string reason = sdl.GetError();
        const std::unique_lock setup = LockSdlSetup();
        sdl.QuitSubSystem(SDL_INIT_AUDIO);
        sdl.TLSCleanup();
        throw std::runtime_error(reason);
    }
    sdl.PauseAudioDevice(device_, 0);
}

void SdlAudioDevice::Play(const std::vector<std::uint8_t>& samples) {
    const SdlLibrary& sdl = Sdl();
    sdl.ClearQueuedAudio(device_);
    if (sdl.QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size())) != 0) {
        throw std::runtime_error(sdl.GetError());
    }
}

void SdlAudioDevice::Stop() {
    if (device_ != 0) {
        Sdl().ClearQueuedAudio(device_);
    }
}

std::chrono::milliseconds SdlAudioDevice::Remaining() {
    if (!Working()) {
        return std::chrono::milliseconds(0);
    }
    return std::chrono::milliseconds(std::int64_t(Sdl().GetQueuedAudioSize(device_)) * 1000 /
                                     AudioBytesPerSecond);
}

bool SdlAudioDevice::Working() {
    // SDL stops a device whose server has gone away; it never plays again.
    return device_ != 0 && Sdl().GetAudioDeviceStatus(device_) != SDL_AUDIO_STOPPED;
}

std::chrono::milliseconds SdlAudioDevice::LeadIn() {
    return SoundLeadIn();
}

void SdlAudioDevice::Close() {
    if (device_ != 0) {
        const SdlLibrary& sdl = Sdl();
        sdl.CloseAudioDevice(device_);
        device_ = 0;
        const std::unique_lock setup = LockSdlSetup();
        sdl.QuitSubSystem(SDL_INIT_AUDIO);
        // SDL frees its per-thread error text only on threads it started; the
        // device lives on the game's sound thread, so it is freed here and
        // whenever opening fails.
        sdl.TLSCleanup();
    }
}

} // namespace padanka
