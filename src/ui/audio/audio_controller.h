#pragma once

#include "engine/audio/audio_source.h"
#include "foundation/singletons/tools_singleton.h"

// The title scene's own small player: that scene runs before the AudioManager has any clips.
// The template is "Managers/AudioController".
class AudioController : public Qavi::Tools::Singleton<AudioController> {
    COMPONENT(AudioController, Qavi::Tools::Singleton<AudioController>);

    virtual void PlayMusic();
    virtual void StopMusic();
    virtual void PlayButtonClickSound();

    Ref<AudioSource> audioMusic;
    Ref<AudioSource> audioClick;
    bool isPlay = false;
};
