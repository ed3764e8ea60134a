#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"
#include "tools/cheats/cheat_tag.h"

// The values that a developer has forced. None is ever active for a player.
class CheatManager : public SingletonPersistent<CheatManager> {
    COMPONENT(CheatManager, SingletonPersistent<CheatManager>);

    static bool IsActive(CHEAT_TAG tag);
    static int GetValue(CHEAT_TAG tag, int fallback);
    static float GetValue(CHEAT_TAG tag, float fallback);
    static std::string GetValue(CHEAT_TAG tag, const std::string& fallback);
};
