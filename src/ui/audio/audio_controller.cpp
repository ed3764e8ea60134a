/*
 * Plays one music track and a click sound, each from its own source, at the stored volumes.
 */
#include "ui/audio/audio_controller.h"

#include "engine/anim/tween.h"
#include "ui/audio/audio_constant.h"

namespace {

constexpr float kFadeInSeconds = 0.2f;

// Either source may be unset or lack a clip; the methods then do nothing.
bool HasClip(Ref<AudioSource> source) {
    return source && source->clip;
}

}  // namespace

COMPONENT_FIELDS(AudioController, Optional(audioMusic), Optional(audioClick));

void AudioController::PlayMusic() {
    // A second call while playing would start the fade again from silence.
    if (!HasClip(audioMusic) || isPlay) return;
    isPlay = true;
    // Silenced before Play, so the music does not sound at full volume before the fade.
    audioMusic->SetVolume(0);
    const auto setVolume = [music = audioMusic](float volume) { music->SetVolume(volume); };
    Tween::Value(0, AudioConstant::GetVolumeMusic(), kFadeInSeconds, setVolume).SetTarget(audioMusic);
    audioMusic->Play();
}

void AudioController::StopMusic() {
    if (!HasClip(audioMusic) || !isPlay) return;
    isPlay = false;
    audioMusic->Stop();
}

void AudioController::PlayButtonClickSound() {
    if (!HasClip(audioClick)) return;
    audioClick->SetVolume(AudioConstant::GetVolumeSound());
    audioClick->Play();
}
