#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"
#include "social/team_quest/guild_quest_score.h"
#include "social/team_quest/guild_quest_server_config.h"
#include "social/team_quest/guild_quest_type.h"

// The running team quests and the player's part in them.
class GuildQuestManager : public SingletonPersistent<GuildQuestManager> {
    COMPONENT(GuildQuestManager, SingletonPersistent<GuildQuestManager>);

    // Makes the manager if no scene has.
    static Ref<GuildQuestManager> Instance();

    static bool IsUnLockAndHasEvent();
    static std::shared_ptr<GuildQuestServerConfig> GetAvailableEvent();
    // In seconds; -1 without a quest.
    static int GetTimeLeft(const std::shared_ptr<GuildQuestServerConfig>& quest);
    static void FetchListCurrentGuildQuest(const Action& onLoaded = {});
    static void ForceGetTeamQuestMeLeaderBoard();
    // Reports the ids of the quests whose rewards wait.
    static void GetRewardEvents(const Callback<const std::vector<int>&>& onLoaded = {}, bool forceReset = false);
    static void SendScore(GuildQuestType type);

    static inline GuildQuestScore guildQuestScore;
};
