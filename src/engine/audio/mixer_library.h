#pragma once

#include <SDL_mixer.h>

namespace engine {

/// The functions of SDL_mixer that the game calls. It is loaded when the first sound plays, so that a launch reaches
/// its first picture without mapping it and the decoders that it needs.
struct MixerLibrary {
    decltype(&Mix_OpenAudioDevice) OpenAudioDevice;
    decltype(&Mix_QuerySpec) QuerySpec;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_GroupAvailable) GroupAvailable;
    decltype(&Mix_GroupChannel) GroupChannel;
    decltype(&Mix_PlayChannel) PlayChannel;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_Pause) Pause;
    decltype(&Mix_Resume) Resume;
    decltype(&Mix_Volume) Volume;
    decltype(&Mix_RegisterEffect) RegisterEffect;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&Mix_FreeChunk) FreeChunk;
};

/// Loads the library the first time. Throws Error when it or one of its functions is missing.
const MixerLibrary& Mixer();
/// Null until Mixer() has loaded it.
const MixerLibrary* LoadedMixer();

}  // namespace engine
