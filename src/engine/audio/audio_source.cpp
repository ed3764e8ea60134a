/*
 * Holds one main voice and any number of one-shots over it. A voice sounds for as long as it
 * exists, so stopping means destroying it. Pausing and volume changes are passed on to all of
 * them, and OnDisable drops them all.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/voice.h"
#include "engine/core/lists.h"

namespace engine {

struct AudioSource::OneShot {
    std::unique_ptr<Voice> voice;
    float volumeScale;
};

COMPONENT_FIELDS(AudioSource, clip, loop, playOnEnable, volume_);

// Defined here because Voice and OneShot are incomplete types in the header.
AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return;
    // Destroyed before the new voice is made, so that its mixer channel is free to be taken again.
    voice_.reset();
    voice_ = std::make_unique<Voice>(clip, loop, volume_);
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) {
    if (!shot || !IsActiveAndEnabled()) return;
    // One-shots that have ended hold their channels until the next one-shot or Stop clears them
    // out.
    std::erase_if(oneShots_, [](const OneShot& earlier) { return earlier.voice->HasEnded(); });
    oneShots_.push_back({std::make_unique<Voice>(shot, false, volume_ * volumeScale), volumeScale});
}

void AudioSource::Stop() {
    voice_.reset();
    oneShots_.clear();
}

void AudioSource::SetPaused(bool paused) {
    if (voice_) voice_->SetPaused(paused);
    for (OneShot& shot : oneShots_) shot.voice->SetPaused(paused);
}

bool AudioSource::IsPlaying() const {
    const auto sounds = [](const Voice& voice) { return !voice.IsPaused() && !voice.HasEnded(); };
    return (voice_ && sounds(*voice_)) || AnyOf(oneShots_, [&](const OneShot& shot) { return sounds(*shot.voice); });
}

double AudioSource::Time() const {
    return voice_ ? voice_->Time() : 0;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (voice_) voice_->SetVolume(volume_);
    for (OneShot& shot : oneShots_) shot.voice->SetVolume(volume_ * shot.volumeScale);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
