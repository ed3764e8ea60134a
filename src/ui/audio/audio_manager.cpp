/*
 * Plays sounds by name, each through its own player node under AudioParent, and finds them again
 * through listAudioPlay_. Play chooses the volume, turns away muted or paused requests, and then
 * reuses the listed source or has InitMusic make one. Cooking sounds go the same way but also get
 * a timer in cookingLoops_ that silences them. Pausing sets a shared audio state that Play
 * consults, so resuming has to clear it before starting anything.
 */
#include "ui/audio/audio_manager.h"

#include "content/bundles/asset_bundle_loader.h"
#include "foundation/values/played_level.h"

namespace {

constexpr float kFadeInSeconds = 5;

// A fade that is still running would undo the new volume, and bring back music that the player has just muted.
void SetVolumeNow(Ref<AudioSource> source, float volume) {
    Tween::KillTarget(source);
    source->SetVolume(volume);
}

}  // namespace

COMPONENT_FIELDS(AudioManager, AudioParent, objSoundForInit);

void AudioManager::OnEnable() {
    // The state is static and outlives this manager, so a pause left over from before would go on
    // blocking sounds.
    AudioConstant::SetStateAudio(StateAudio::Normal);
}

void AudioManager::PlayMusicNormal(TypeAudio type, const std::string& name, bool playFade) {
    Play(type, name, {.soundVolume = AudioConstant::GetVolumeSound(), .fade = playFade});
}

void AudioManager::PlayMusicNormal2(TypeAudio type, const std::string& name, bool playFade) {
    Play(type, name, {.soundVolume = AudioConstant::GetVolumeSound(), .fade = playFade, .restart = false});
}

void AudioManager::PlayMusicNormalCus(TypeAudio type, const std::string& name) {
    Play(type, name, {.soundVolume = AudioConstant::GetVolumeSoundCus()});
}

void AudioManager::Play(TypeAudio type, const std::string& givenName, const PlayOptions& options) {
    // With a type other than None the given name is ignored.
    const std::string name = type == TypeAudio::None ? givenName : EnumName(type);
    const float volume = AudioIsMusic(name) ? AudioConstant::GetVolumeMusic() : options.soundVolume;
    // A muted request returns here, so no player is made for it and a source already listed is
    // left as it is.
    if (volume <= 0) return;
    if (AudioConstant::stateAudio == StateAudio::Pause && !AudioIgnorTimeScale(name)) return;

    const Ref<AudioSource> source = FindSource(name);
    if (!source) {
        // The fade applies to a newly made source; one that exists takes its volume at once.
        InitMusic(name, volume, options.fade);
        return;
    }
    SetVolumeNow(source, volume);
    if (!options.restart && source->IsPlaying()) return;
    // Switching the player off and on is how a sound is started over; StopOneMusic silences it by
    // the same switch.
    source->SetActive(false);
    source->SetActive(true);
}

void AudioManager::InitMusic(const std::string& name, float volume, bool playFade) {
    const AudioClip clip = FindClip(name);
    // Nothing is listed for a name without a clip, so a later request searches again and can find
    // a clip loaded meanwhile.
    if (!clip) return;

    const Ref<Node> player = Instantiate(objSoundForInit, AudioParent);
    player->SetName(name);
    const Ref<AudioSource> source = player->GetComponent<AudioSource>();
    source->clip = clip;
    source->loop = AudioIsLoop(name);
    source->SetVolume(playFade ? 0 : volume);
    if (playFade) {
        // The source is the tween's target so that SetVolumeNow can end the fade.
        Tween::Value(0, volume, kFadeInSeconds, [source](float level) { source->SetVolume(level); }).SetTarget(source);
    }
    source->Play();
    listAudioPlay_[name] = source;
}

void AudioManager::PlayMusicMap() {
    AssetBundleLoader::Instance()->LoadAudioBundleGamePlay(PlayedLevel::restaurant, Bind(&AudioManager::StartMapMusic));
}

// Lets the default music run on between restaurants that have no map music of their own. Going
// from one such restaurant to another changes nothing; entering or leaving one with its own clip
// restarts the music.
void AudioManager::StartMapMusic() {
    const bool hasOwnMusic = list_clip_game_play.contains(EnumName(TypeAudio::Music_Map));
    if (hasOwnMusic || !isPlayMusicMapDefault_ || firstTimePlay_) {
        // Needed before playing: a listed source would be reused with its old clip, while an
        // emptied list makes InitMusic look the clip up again.
        StopAllMusic();
        PlayMusicNormal(TypeAudio::Music_Map);
        firstTimePlay_ = false;
    }
    isPlayMusicMapDefault_ = !hasOwnMusic;
}

// Does not go through Play, so the checks for mute and pause do not apply.
void AudioManager::PlayMusicRealtime(float volume) {
    const std::string name = EnumName(TypeAudio::Music_Map);
    if (const Ref<AudioSource> source = FindSource(name)) {
        SetVolumeNow(source, volume);
        source->SetActive(true);
    } else {
        InitMusic(name, VolumeOf(name), false);
    }
}

// Plays the sound and sets when it falls silent; a new request can put that off but not bring it
// forward. After 5 seconds asked at 10, a request at 12 finds 3 left: asking for 4 moves the end
// to 16, asking for 2 leaves it at 15.
void AudioManager::PlaySoundCooking(const std::string& name, float setTimeOff) {
    PlayMusicNormal(TypeAudio::None, name);

    CookingLoop& loop = cookingLoops_[name];
    const double now = Clock::RealTime();
    if (!loop.requestedAt) loop.requestedAt = now;
    if (loop.stopTimer) {
        const double left = loop.timeOff - (now - *loop.requestedAt);
        loop.requestedAt = now;
        if (setTimeOff < left) return;
        // Zero makes the test below accept the new time even when it is longer than the old one.
        loop.timeOff = 0;
        loop.stopTimer->Kill();
        loop.stopTimer.reset();
    }
    if (loop.timeOff == 0 || setTimeOff <= loop.timeOff) loop.timeOff = setTimeOff;
    loop.stopTimer = Tween::Delay(loop.timeOff, Bind([this, name] {
                                      StopOneMusic(name);
                                      // Marks the timer as finished, so that the next request does
                                      // not measure itself against it.
                                      cookingLoops_[name].stopTimer.reset();
                                  }));
}

void AudioManager::PauseSoundCooking() {
    for (auto& [name, loop] : cookingLoops_) {
        if (loop.stopTimer) loop.stopTimer->Pause();
        // Makes the next request replace the paused timer: with the clock at 100 and a time of 5,
        // the time left works out as -95, which any request from 0 up exceeds.
        loop.requestedAt = 0;
    }
}

void AudioManager::ResumeSoundCooking() {
    for (auto& [name, loop] : cookingLoops_) {
        if (loop.stopTimer) loop.stopTimer->Resume();
    }
}

// Ends the timers without silencing the sounds. The killed timer stays in its entry, but with both
// numbers at 0 the time left is negative, so the next request replaces it.
void AudioManager::ResetMusicGamePlay() {
    for (auto& [name, loop] : cookingLoops_) {
        loop.timeOff = 0;
        loop.requestedAt = 0;
        if (loop.stopTimer) loop.stopTimer->Kill();
    }
}

void AudioManager::StopOneMusic(const std::string& name) {
    // The source stays listed, so Play can switch it on again without making a new one.
    if (const Ref<AudioSource> source = FindSource(name)) source->SetActive(false);
}

// Leaves the shared state alone, so other sounds can still start.
void AudioManager::PauseMusicSingle(TypeAudio type) {
    if (const Ref<AudioSource> source = FindSource(EnumName(type))) source->Pause();
}

void AudioManager::UnPauseSingleAudio(TypeAudio type) {
    if (const Ref<AudioSource> source = FindSource(EnumName(type))) source->UnPause();
}

void AudioManager::PauseAllMusic() {
    for (const auto& [name, source] : listAudioPlay_) {
        if (source) source->Pause();
    }
    PauseSoundCooking();
    AudioConstant::SetStateAudio(StateAudio::Pause);
}

void AudioManager::UnPauseAllMusic(bool isResumePause) {
    // Must come first, or Play could refuse the background music below as paused.
    AudioConstant::SetStateAudio(StateAudio::Normal);
    for (const auto& [name, source] : listAudioPlay_) {
        if (!source) continue;
        // The volumes may have been changed during the pause, so they are read afresh.
        SetVolumeNow(source, VolumeOf(name));
        source->UnPause();
    }
    // Without isResumePause the sources run again, but the cooking timers stay paused.
    if (!isResumePause) return;
    ResumeSoundCooking();
    // Music that was muted when it was asked for has no source yet; if the volume is now above 0,
    // it is made here and faded in.
    if (AudioConstant::GetVolumeMusic() > 0 && !FindSource(EnumName(TypeAudio::Music_Bg_GamePlay))) {
        PlayMusicNormal(TypeAudio::Music_Bg_GamePlay, {}, true);
    }
}

void AudioManager::StopAllMusic() {
    // Forgetting the sources first makes the next Play build new players instead of reaching for
    // those being destroyed.
    listAudioPlay_.clear();
    for (const Ref<Node>& player : AudioParent->Children()) {
        // Hidden as well, so that it falls silent now and a search by name finds its successor.
        player->SetActive(false);
        Destroy(player);
    }
}

void AudioManager::StopAllMusicForce() {
    StopAllMusic();
    // Without this, StartMapMusic could take the default music for still running and leave the map
    // silent.
    firstTimePlay_ = true;
}

AudioClip AudioManager::FindClip(const std::string& name) const {
    // The gameplay clips are searched first, so a clip there replaces the basic one of the same
    // name.
    for (const auto* clips : {&list_clip_game_play, &list_clip_basic}) {
        if (const auto found = clips->find(name); found != clips->end()) return found->second;
    }
    return {};
}

// Gives null for a name that is not listed, which callers test before use.
Ref<AudioSource> AudioManager::FindSource(const std::string& name) const {
    const auto found = listAudioPlay_.find(name);
    return found == listAudioPlay_.end() ? nullptr : found->second;
}

float AudioManager::VolumeOf(const std::string& name) const {
    return AudioIsMusic(name) ? AudioConstant::GetVolumeMusic() : AudioConstant::GetVolumeSound();
}

bool AudioManager::IsListed(const std::string& list, const std::string& name) const {
    const auto found = dicPathAudio_.find(list);
    // A list that does not exist counts as one without the name.
    return found != dicPathAudio_.end() && Contains(found->second, name);
}
