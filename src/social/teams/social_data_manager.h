#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "foundation/singletons/singleton_tiny.h"
#include "social/teams/member_data.h"
#include "social/teams/team_data.h"

// A second, plain holder of the player's team. The game's own team state is SocialManager's; this one only keeps the
// last team that a fetch of its own reported, and never its members.
class SocialDataManager : public SingletonTiny<SocialDataManager> {
public:
    // `callBack` runs as soon as the request is on its way, not when it answers.
    static void LoadTeamDatas(Action callBack);

    static inline std::shared_ptr<TeamData> teamData;
    static inline std::vector<std::shared_ptr<MemberData>> memberDatas;
    static inline const engine::FreshStart::Keep atLaunch{teamData, memberDatas};
};
