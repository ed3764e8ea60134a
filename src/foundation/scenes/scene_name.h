/*
 * Keeps the scene names as compile-time constants.
 */
#pragma once

#include "engine/engine.h"

// The names of the scenes.
struct SceneName {
    static constexpr const char* SCENE_DOWNLOAD_DATA = "DownloadData";
    static constexpr const char* SCENE_MAP = "SceneMap";
    static constexpr const char* SCENE_BLANK = "Blank";
    static constexpr const char* SCENE_START_GAME = "StartGame";
    // The value differs from the constant's name: this one yields "Gameplay", while SCENE_BLANK
    // yields "Blank".
    static constexpr const char* SCENE_EMPTY = "Gameplay";
};
