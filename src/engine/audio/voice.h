#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine {

class VorbisStream;

// One playing of a clip, which falls silent when it is destroyed. Its place in the clip is told by the engine's clock
// and not by the device, so the game behaves the same with a loudspeaker and without one.
class Voice {
public:
    Voice(AudioClip clip, bool loop, float volume);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    double Time() const;
    bool HasEnded() const;
    bool IsPaused() const { return paused_; }
    void SetPaused(bool paused);
    void SetVolume(float volume);

private:
    double Elapsed() const;
    void StartOnDevice(float volume);
    static void FillFromStream(int channel, void* buffer, int size, void* voice);

    AudioClip clip_;
    const bool loop_;
    bool paused_ = false;
    double elapsedBeforeResume_ = 0;
    double resumedAt_;
    int channel_ = -1;
    std::unique_ptr<VorbisStream> stream_;
};

}  // namespace engine
