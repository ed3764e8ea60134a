#pragma once

#include "engine/engine.h"

// The pictures of teams and players. Team badges come from the "team_avatar" atlas; an id or a name that is not in
// the badge table gives the default badge.
class SocialResouces {
public:
    static constexpr const char* TEAM_ATLAS = "team_avatar";
    static constexpr const char* DEFAULT_TEAM_AVATAR = "team_avatar/default";

    static Sprite GetTeamAvatarSprite(int avatarId);
    static Sprite GetTeamAvatarSprite(const std::string& icon);
    static Sprite GetDefaultTeamAvatar();
    // The badge of the player's team, or the default one.
    static Sprite GetCurrentTeamAvatar();
    // A league's emblem, "league0" to "league6"; a league out of range shows the first.
    static Sprite GetLeagueSprite(int leagueId);

    // A member's picture. Pictures of other hosts are never fetched: a player with none of ours shows the local one.
    static void GetMemberAvatar(int memberId, int avatarId, const std::string& avatarUrl,
                                const Callback<Sprite>& onLoaded);
};
