#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"

ENUM(StateAudio, Normal, Pause);
ENUM(LocationAudio, GamePlay, Map);

// The stored volumes, from 0 to 1, and the state of the game's audio. A new volume reaches a source when that is next
// played or resumed.
class AudioConstant {
public:
    static float GetVolumeMusic();
    static void SetVolumeMusic(float volume);
    static float GetVolumeSound();
    static void SetVolumeSound(float volume);
    static float GetVolumeSoundCus();
    static void SetVolumeSoundCus(float volume);

    static void SetStateAudio(StateAudio state) { stateAudio = state; }
    static void SetLocation(LocationAudio location) { locationAudio = location; }

    // While paused, only the sounds that the audio table lets through can start.
    static inline StateAudio stateAudio = StateAudio::Normal;
    static inline LocationAudio locationAudio = LocationAudio::GamePlay;
    static inline const engine::FreshStart::Keep atLaunch{stateAudio, locationAudio};
};
