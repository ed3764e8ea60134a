#pragma once

#include "engine/engine.h"

// Says which sounds loop, which count as music, and which may start while the audio is paused.
struct TableAudio {
    using Lists = std::map<std::string, std::vector<std::string>>;

    // Both hand the lists to the AudioManager. They throw when the file gives none.
    static std::shared_ptr<TableAudio> LoadCfg();
    static std::shared_ptr<TableAudio> LoadInBuildCfg();

    Lists data;
};
