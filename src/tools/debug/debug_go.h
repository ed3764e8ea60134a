#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"

// Runs one level without the map. While it exists, levels are in their debug mode.
class DebugGo : public SingletonPersistent<DebugGo> {
    COMPONENT(DebugGo, SingletonPersistent<DebugGo>);

    int levelCheat = 10;
    int classCheat = 2;
    std::string tutorialLang;
    bool notClearAll = false;
    bool logGameModes = false;
    bool logLoadSprite = false;
    bool logPauseMotions = false;
    bool endlessMode = false;
};
