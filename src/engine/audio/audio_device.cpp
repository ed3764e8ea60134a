#include "engine/audio/audio_device.h"

#include <SDL.h>

#include <utility>

#include "engine/audio/mixer_library.h"
#include "engine/core/fresh_start.h"
#include "engine/core/log.h"

namespace engine::AudioDevice {
namespace {

bool tried = false;
// SDL's sound started, which the mixer may yet have failed to open a device on.
bool sdlStarted = false;

// A launch has no device until its first sound: a fresh start closes the one opened, and forgets a failed try, so
// that the next opens on the driver that it is given.
const FreshStart::Hook closeDevice(
    [] {
        if (IsOpen()) LoadedMixer()->CloseAudio();
        if (std::exchange(sdlStarted, false)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        tried = false;
    },
    FreshStart::Phase::Engine);

}  // namespace

bool Open() {
    constexpr int kBufferFrames = 1024;
    constexpr int kAllowNoFormatChange = 0;
    if (std::exchange(tried, true)) return IsOpen();
    try {
        sdlStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!sdlStarted || Mixer().OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kChannels, kBufferFrames, nullptr,
                                                   kAllowNoFormatChange) != 0) {
            Log::Info(Format("Playing without sound: {}", SDL_GetError()));
        }
    } catch (const Error& error) {
        Log::Info(Format("Playing without sound: {}", error.what()));
    }
    return IsOpen();
}

bool IsOpen() {
    const MixerLibrary* mixer = LoadedMixer();
    return mixer && mixer->QuerySpec(nullptr, nullptr, nullptr) != 0;
}

}  // namespace engine::AudioDevice
