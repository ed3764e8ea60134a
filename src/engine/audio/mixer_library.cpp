/*
 * Binds SDL_mixer's functions into a table at run time. Mixer loads the library when needed, while
 * LoadedMixer only tells whether that has happened, so code that asks about the device or closes
 * it does not load the library just for that.
 */
#include "engine/audio/mixer_library.h"

#include "engine/core/shared_library.h"

namespace engine {
namespace {

const MixerLibrary* loaded = nullptr;

// Each exported name is paired with the member that receives it, so a function added to
// MixerLibrary needs a pair here too.
MixerLibrary Load() {
    // The version that the headers describe.
    return SharedLibrary::Bind<MixerLibrary>(
        "libSDL2_mixer-2.0.so.0", Symbol{"Mix_OpenAudioDevice", &MixerLibrary::OpenAudioDevice},
        Symbol{"Mix_QuerySpec", &MixerLibrary::QuerySpec}, Symbol{"Mix_CloseAudio", &MixerLibrary::CloseAudio},
        Symbol{"Mix_AllocateChannels", &MixerLibrary::AllocateChannels},
        Symbol{"Mix_GroupAvailable", &MixerLibrary::GroupAvailable},
        Symbol{"Mix_GroupChannel", &MixerLibrary::GroupChannel}, Symbol{"Mix_PlayChannel", &MixerLibrary::PlayChannel},
        Symbol{"Mix_HaltChannel", &MixerLibrary::HaltChannel}, Symbol{"Mix_Pause", &MixerLibrary::Pause},
        Symbol{"Mix_Resume", &MixerLibrary::Resume}, Symbol{"Mix_Volume", &MixerLibrary::Volume},
        Symbol{"Mix_RegisterEffect", &MixerLibrary::RegisterEffect},
        Symbol{"Mix_LoadWAV_RW", &MixerLibrary::LoadWAV_RW}, Symbol{"Mix_FreeChunk", &MixerLibrary::FreeChunk});
}

}  // namespace

const MixerLibrary& Mixer() {
    // If Load throws, the static stays uninitialized and `loaded` null, and the next call tries
    // again. Once made, the table stays at one address, so the pointer to it can be kept.
    static const MixerLibrary library = Load();
    loaded = &library;
    return library;
}

const MixerLibrary* LoadedMixer() {
    return loaded;
}

}  // namespace engine
