#include "engine/audio/voice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/audio/clip_data.h"
#include "engine/audio/mixer_library.h"
#include "engine/audio/vorbis_stream.h"
#include "engine/core/clock.h"

namespace engine {
namespace {

// A voice keeps its mixer channel until it is destroyed, and then hands it to this group.
constexpr int kFreeGroup = 1;
constexpr int kNoGroup = -1;
constexpr int kForever = -1;

int TakeChannel() {
    int channel = Mixer().GroupAvailable(kFreeGroup);
    if (channel < 0) channel = Mixer().AllocateChannels(Mixer().AllocateChannels(-1) + 1) - 1;
    Mixer().GroupChannel(channel, kNoGroup);
    return channel;
}

// The mixer streams one piece of music only, and the game holds one paused under another. So a streamed voice loops
// this on an ordinary channel, and writes its samples over it.
Mix_Chunk* Silence() {
    static Uint8 samples[4096 * AudioDevice::kBytesPerFrame];
    static Mix_Chunk chunk{0, samples, sizeof samples, MIX_MAX_VOLUME};
    return &chunk;
}

}  // namespace

Voice::Voice(AudioClip clip, bool loop, float volume)
    : clip_(std::move(clip)), loop_(loop), resumedAt_(Clock::UnscaledTime()) {
    const bool audible = Clock::IsVirtual() ? AudioDevice::IsOpen() : AudioDevice::Open();
    if (audible && clip_.Length() > 0) StartOnDevice(volume);
}

Voice::~Voice() {
    if (channel_ < 0) return;
    Mixer().HaltChannel(channel_);
    Mixer().GroupChannel(channel_, kFreeGroup);
}

void Voice::StartOnDevice(float volume) {
    ClipData& data = *clip_.data_;
    Mix_Chunk* chunk = data.IsStreamed() ? Silence() : data.Chunk();
    if (!chunk) return;
    channel_ = TakeChannel();
    SetVolume(volume);
    Mixer().PlayChannel(channel_, chunk, loop_ || data.IsStreamed() ? kForever : 0);
    if (data.IsStreamed()) {
        stream_ = std::make_unique<VorbisStream>(data.Bytes());
        Mixer().RegisterEffect(channel_, FillFromStream, nullptr, this);
    }
}

// Runs on the device's thread. Halting the channel waits for it and takes it off.
void Voice::FillFromStream(int /*channel*/, void* buffer, int size, void* voice) {
    const Voice& self = *static_cast<Voice*>(voice);
    self.stream_->Read({static_cast<char*>(buffer), static_cast<size_t>(size)}, self.loop_);
}

double Voice::Elapsed() const {
    return elapsedBeforeResume_ + (paused_ ? 0 : Clock::UnscaledTime() - resumedAt_);
}

double Voice::Time() const {
    return HasEnded() ? 0 : std::fmod(Elapsed(), clip_.Length());
}

bool Voice::HasEnded() const {
    return clip_.Length() <= 0 || (!loop_ && Elapsed() >= clip_.Length());
}

void Voice::SetPaused(bool paused) {
    elapsedBeforeResume_ = Elapsed();
    resumedAt_ = Clock::UnscaledTime();
    paused_ = paused;
    if (channel_ < 0) return;
    if (paused) {
        Mixer().Pause(channel_);
    } else {
        Mixer().Resume(channel_);
    }
}

void Voice::SetVolume(float volume) {
    if (channel_ >= 0) Mixer().Volume(channel_, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace engine
