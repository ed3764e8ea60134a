#include "social/teams/social_resouces.h"

#include "data/config/game_config_manager.h"
#include "social/profile/table_user_avatar.h"
#include "social/teams/social_manager.h"
#include "social/teams/table_social_avatar.h"

namespace {

Sprite Badge(const std::string& icon) {
    const Sprite sprite = Sprite::Find(std::string(SocialResouces::TEAM_ATLAS) + "/" + icon);
    return sprite ? sprite : SocialResouces::GetDefaultTeamAvatar();
}

}  // namespace

Sprite SocialResouces::GetTeamAvatarSprite(int avatarId) {
    const auto& table = GameConfigManager::Instance()->tableSocialAvatar;
    if (!table) return GetDefaultTeamAvatar();
    for (const SocialAvatarData& row : table->config) {
        if (row.id == avatarId) return Badge(row.icon);
    }
    return GetDefaultTeamAvatar();
}

Sprite SocialResouces::GetTeamAvatarSprite(const std::string& icon) {
    const auto& table = GameConfigManager::Instance()->tableSocialAvatar;
    if (!table) return GetDefaultTeamAvatar();
    for (const SocialAvatarData& row : table->config) {
        if (row.icon == icon) return Badge(row.icon);
    }
    return GetDefaultTeamAvatar();
}

Sprite SocialResouces::GetDefaultTeamAvatar() {
    return Sprite::Find(DEFAULT_TEAM_AVATAR);
}

Sprite SocialResouces::GetCurrentTeamAvatar() {
    const auto team = SocialManager::GetMyTeamData();
    return team ? GetTeamAvatarSprite(team->avatar_id) : GetDefaultTeamAvatar();
}

Sprite SocialResouces::GetLeagueSprite(int leagueId) {
    const int league = leagueId >= 0 && leagueId <= 6 ? leagueId : 0;
    return Sprite::Find(std::string(TEAM_ATLAS) + "/league" + Strings::ToString(league));
}

void SocialResouces::GetMemberAvatar(int, int avatarId, const std::string& avatarUrl,
                                     const Callback<Sprite>& onLoaded) {
    const int local = avatarId >= 0 ? avatarId : avatarUrl.empty() ? 1 : 0;
    const UserAvatarData* row = GameConfigManager::Instance()->tableUserAvatar->GetUserAvatarData(local);
    onLoaded(Sprite::Find("common/" + (row ? row->icon : std::string("avatar_default"))));
}
