#pragma once

// The loudspeaker. It opens by itself for the first sound, except on a virtual clock, where the game stays silent.
namespace engine::AudioDevice {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kBytesPerFrame = kChannels * 2;

// Tries once. Having no device is not an error: sources then keep time without being heard.
bool Open();
bool IsOpen();

}  // namespace engine::AudioDevice
