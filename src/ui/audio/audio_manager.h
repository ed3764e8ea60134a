#pragma once

#include "engine/anim/tween.h"
#include "engine/audio/audio_source.h"
#include "foundation/singletons/singleton_persistent.h"
#include "ui/audio/audio_constant.h"
#include "ui/audio/table_audio.h"
#include "ui/audio/type_audio.h"

// Plays every sound and all music by name, each name on a source of its own, so that a sound never overlaps itself.
// A name without a clip plays nothing. The template is "Managers/AudioManager".
class AudioManager : public SingletonPersistent<AudioManager> {
    COMPONENT(AudioManager, SingletonPersistent<AudioManager>);

    // Plays from the beginning. `name` counts only with TypeAudio::None; the fade only the first time a name plays.
    void PlayMusicNormal(TypeAudio type, const std::string& name = {}, bool playFade = false);
    // The same, but leaves a sound that is still playing alone.
    void PlayMusicNormal2(TypeAudio type, const std::string& name = {}, bool playFade = false);
    // The same as the first, under the customers' volume setting.
    void PlayMusicNormalCus(TypeAudio type, const std::string& name = {});
    void PlaySoundBtn() { PlayMusicNormal(TypeAudio::Sound_Click_Button); }
    void PlaySoundOpenPopup() { PlayMusicNormal(TypeAudio::Open_Popup); }
    void PlaySoundClosePopup() { PlaySoundBtn(); }

    // Starts the current restaurant's map music. The common tune plays on from one restaurant to the next.
    void PlayMusicMap();
    // Makes the next PlayMusicMap start over.
    void ResetMusicMap() { isPlayMusicMapDefault_ = false; }
    // Lets the map music follow the settings' slider.
    void PlayMusicRealtime(float volume);

    // Plays a cooking loop, and stops it after `setTimeOff` seconds of game time unless it is already due to run
    // longer.
    void PlaySoundCooking(const std::string& name, float setTimeOff);
    void PauseSoundCooking();
    void ResumeSoundCooking();
    // Zeroes the cooking loops' delays and request times, and kills their timers.
    void ResetMusicGamePlay();

    void StopMusicSingle(TypeAudio type) { StopOneMusic(EnumName(type)); }
    void StopOneMusic(const std::string& name);
    void PauseMusicSingle(TypeAudio type);
    void UnPauseSingleAudio(TypeAudio type);
    void PauseAllMusic();
    // With `isResumePause` the level goes on too: its cooking timers, and its music if that never started.
    void UnPauseAllMusic(bool isResumePause);
    void StopAllMusic();
    // For a change of player: the map music starts over afterwards.
    void StopAllMusicForce();

    void GetPathAudioFromJson(TableAudio::Lists table) { dicPathAudio_ = std::move(table); }
    bool AudioIsLoop(const std::string& name) const { return IsListed("audio_loop", name); }
    bool AudioIsMusic(const std::string& name) const { return IsListed("audio_music", name); }
    bool AudioIgnorTimeScale(const std::string& name) const { return IsListed("audio_ignor_pause", name); }

    // The content loader fills these. A restaurant's clip is preferred to a common one of the same name.
    int Cache_RestID = 0;
    std::map<std::string, AudioClip> list_clip_game_play;
    std::map<std::string, AudioClip> list_clip_basic;

    Ref<Node> AudioParent;
    Ref<Node> objSoundForInit;

protected:
    void OnEnable() override;

private:
    struct PlayOptions {
        float soundVolume;
        bool fade = false;
        bool restart = true;
    };
    // A loop's timer counts as pending from its start until it fires or a later request replaces it; one that the
    // level's end killed still counts, and so does the request time that the end or a pause set to 0.
    struct CookingLoop {
        std::optional<Tween> stopTimer;
        std::optional<double> requestedAt;
        float timeOff = 0;
    };

    void Play(TypeAudio type, const std::string& givenName, const PlayOptions& options);
    void InitMusic(const std::string& name, float volume, bool playFade);
    void StartMapMusic();
    AudioClip FindClip(const std::string& name) const;
    Ref<AudioSource> FindSource(const std::string& name) const;
    float VolumeOf(const std::string& name) const;
    bool IsListed(const std::string& list, const std::string& name) const;

    std::map<std::string, Ref<AudioSource>> listAudioPlay_;
    std::map<std::string, CookingLoop> cookingLoops_;
    TableAudio::Lists dicPathAudio_;
    bool isPlayMusicMapDefault_ = true;
    bool firstTimePlay_ = true;
};
