/*
 * Reads and writes the three volumes in the stored preferences, with a default for a volume that
 * has not been set.
 */
#include "ui/audio/audio_constant.h"

#include "engine/io/prefs.h"

namespace {

constexpr std::string_view kMusicKey = "KeyVolumeMusic";
constexpr std::string_view kSoundKey = "KeyVolumeSound";
constexpr std::string_view kCustomerKey = "KeyVolumeSoundCus";
constexpr float kDefaultMusicVolume = 0.8f;
constexpr float kDefaultSoundVolume = 0.65f;

}  // namespace

float AudioConstant::GetVolumeMusic() {
    return Prefs::GetFloat(kMusicKey, kDefaultMusicVolume);
}

void AudioConstant::SetVolumeMusic(float volume) {
    // Stored as given, without clamping, so the caller keeps it between 0 and 1.
    Prefs::SetFloat(kMusicKey, volume);
}

float AudioConstant::GetVolumeSound() {
    return Prefs::GetFloat(kSoundKey, kDefaultSoundVolume);
}

void AudioConstant::SetVolumeSound(float volume) {
    Prefs::SetFloat(kSoundKey, volume);
}

float AudioConstant::GetVolumeSoundCus() {
    // Customers have a key of their own but share the sound default, 0.65 until set.
    return Prefs::GetFloat(kCustomerKey, kDefaultSoundVolume);
}

void AudioConstant::SetVolumeSoundCus(float volume) {
    Prefs::SetFloat(kCustomerKey, volume);
}
