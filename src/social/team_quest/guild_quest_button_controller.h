#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton.h"

// The team quests' buttons on the map.
class GuildQuestButtonController : public Singleton<GuildQuestButtonController> {
    COMPONENT(GuildQuestButtonController, Singleton<GuildQuestButtonController>);

    void UpdateButton();
};
