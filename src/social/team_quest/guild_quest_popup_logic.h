#pragma once

#include "engine/engine.h"

// The team quest's steps in the map's chain of automatic windows.
class GuildQuestPopupLogic {
public:
    static Action CanAutoPopupRewardTeamQuest(const Action& nextAction);
    static Action CanAutoPopupTeamQuestIntro(const Action& nextAction);
};
