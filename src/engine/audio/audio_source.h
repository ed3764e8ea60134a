#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

class Voice;

// Plays a clip, in real time whatever the time scale. Disabling it, or hiding its node, stops it.
//     <AudioSource name="audioMusic" clip="Music_Map" loop="true" volume="0.8" playOnEnable="true"/>
class AudioSource : public Component {
    COMPONENT(AudioSource, Component);

    AudioSource();
    ~AudioSource() override;

    // Both are read by the next Play.
    AudioClip clip;
    bool loop = false;
    // Plays from the beginning each time the source becomes active.
    bool playOnEnable = false;

    // Starts from the beginning. Does nothing without a clip, or while the source is not active.
    void Play();
    // Plays another clip once, on top of whatever is playing.
    void PlayOneShot(const AudioClip& shot, float volumeScale = 1);
    void Stop();
    void Pause() { SetPaused(true); }
    void UnPause() { SetPaused(false); }

    // False while paused.
    bool IsPlaying() const;
    // Seconds into the clip.
    double Time() const;

    float Volume() const { return volume_; }
    // From 0 to 1; it is heard at once.
    void SetVolume(float volume);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct OneShot;

    void SetPaused(bool paused);

    float volume_ = 1;
    std::unique_ptr<Voice> voice_;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
