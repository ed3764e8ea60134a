#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <utility>

#include "engine/core/log.h"

namespace engine::AudioDevice {

bool Open() {
    constexpr int kBufferFrames = 1024;
    constexpr int kAllowNoFormatChange = 0;
    static bool tried = false;
    if (!std::exchange(tried, true) && (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
                                        Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kChannels, kBufferFrames,
                                                            nullptr, kAllowNoFormatChange) != 0)) {
        Log::Info(Format("Playing without sound: {}", SDL_GetError()));
    }
    return IsOpen();
}

bool IsOpen() {
    return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
}

}  // namespace engine::AudioDevice
