#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"

// The team quest's steps in the map's chain of automatic windows. A step either opens its window, which then runs
// the next step as it closes, or runs the next step at once.
class GuildQuestPopupLogic {
public:
    static constexpr const char* INTRO_KEY = "intro";

    static bool HasShowIntroPopup(int questId);
    static void SetShowIntroPopup(int questId);
    static bool IsUnlockSocialAndJoinedTeam();
    static Action CanAutoPopupRewardTeamQuest(const Action& nextAction);
    static Action CanAutoPopupTeamQuestIntro(const Action& nextAction);
    // The member board with the player's climb. The map's chain leaves it out, and nothing asks for the climb to be
    // played, so it opens only where a caller sets `GuildQuestManager::playAnimRankUpMember`.
    static Action CanAutoPopupMemberLeaderBoard(const Action& nextAction);
    // A new visit of the map offers each pending reward again.
    static void ResetOfferedRewards();

private:
    static inline std::vector<int> offeredRewards_;
    static inline const engine::FreshStart::Keep atLaunch{offeredRewards_};
};
