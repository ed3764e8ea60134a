#include "engine/audio/mixer_library.h"

#include "engine/core/shared_library.h"

namespace engine {
namespace {

const MixerLibrary* loaded = nullptr;

MixerLibrary Load() {
    // The version that the headers describe.
    const SharedLibrary library("libSDL2_mixer-2.0.so.0");
    MixerLibrary mixer{};
    library.Find("Mix_OpenAudioDevice", mixer.OpenAudioDevice);
    library.Find("Mix_QuerySpec", mixer.QuerySpec);
    library.Find("Mix_AllocateChannels", mixer.AllocateChannels);
    library.Find("Mix_GroupAvailable", mixer.GroupAvailable);
    library.Find("Mix_GroupChannel", mixer.GroupChannel);
    library.Find("Mix_PlayChannel", mixer.PlayChannel);
    library.Find("Mix_HaltChannel", mixer.HaltChannel);
    library.Find("Mix_Pause", mixer.Pause);
    library.Find("Mix_Resume", mixer.Resume);
    library.Find("Mix_Volume", mixer.Volume);
    library.Find("Mix_RegisterEffect", mixer.RegisterEffect);
    library.Find("Mix_LoadWAV_RW", mixer.LoadWAV_RW);
    library.Find("Mix_FreeChunk", mixer.FreeChunk);
    return mixer;
}

}  // namespace

const MixerLibrary& Mixer() {
    static const MixerLibrary library = Load();
    loaded = &library;
    return library;
}

const MixerLibrary* LoadedMixer() {
    return loaded;
}

}  // namespace engine
