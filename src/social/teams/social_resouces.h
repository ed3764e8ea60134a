#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "engine/net/http.h"
#include "foundation/singletons/singleton_persistent.h"

struct MemberData;

// Every picture of a player or a team. Team badges come from the "team_avatar" atlas and built-in avatars from the
// avatar table; a social account's picture is downloaded by its address and kept in memory and on disk. An id or a
// name that is not in its table gives the default picture.
class SocialResouces : public SingletonPersistent<SocialResouces> {
    COMPONENT(SocialResouces, SingletonPersistent<SocialResouces>);

public:
    static constexpr const char* TEAM_ATLAS = "team_avatar";
    static constexpr const char* DEFAULT_TEAM_AVATAR = "team_avatar/default";
    static constexpr const char* DEFAULT_USER_AVATAR = "common/avatar_default";
    static constexpr const char* CACHE_FOLDER = "user_datas";
    // Past this many pictures the memory cache starts again from nothing.
    static constexpr size_t MEMORY_CACHE_LIMIT = 50;
    // A picture larger than this is refused.
    static constexpr int64_t MAX_PICTURE_BYTES = 1 << 20;

    using Loaded = Callback<Sprite>;
    using Requested = Callback<const HttpRequest&>;

    static Sprite GetTeamAvatarSprite(int avatarId);
    static Sprite GetTeamAvatarSprite(const std::string& icon);
    static Sprite GetDefaultTeamAvatar();
    static Sprite GetDefaultUserAvatar();
    // The badge of the player's team, or the default one.
    static Sprite GetCurrentTeamAvatar();
    // A league's emblem, "league0" to "league6"; a league out of range shows the first.
    static Sprite GetLeagueSprite(int leagueId);

    // A built-in avatar by its picture's name, or the default one.
    static Sprite GetProfileAvatarSprite(const std::string& name);
    // At once; memberId is not used.
    static void LoadLocalAvatar(int memberId, int avatarId, const Loaded& onLoaded);

    // A negative avatar id stands for a social picture: the placeholder comes at once, and then the picture, so that
    // `onLoaded` may run twice. Returns the download when one was started.
    static HttpRequest GetMemberAvatar(int memberId, int avatarId, const std::string& avatarUrl, const Loaded& onLoaded,
                                       const Requested& onLoadedRequest = {});
    static void GetMemberAvatar(const MemberData& data, const Loaded& onLoaded);
    static void GetMyProfileAvatar(const Loaded& onLoaded);
    // A board row's name and picture, from the members already fetched; false, showing nothing, when the member is
    // not among them yet.
    static bool ShowCachedMember(int memberId, const Ref<Text>& name, const Ref<Image>& avatar);
    // A team quest row's goal icon: the top row's star and the coin show on `target2` in place of `target`.
    static void ShowQuestIcon(const Ref<Image>& target, const Ref<Image>& target2, const std::string& icon,
                              bool topRow);

    // From memory, then the disk, then the address; only the last returns a request.
    static HttpRequest LoadFaceBookOrGoogleAvatar(int memberId, const std::string& avatarUrl, const Loaded& onLoaded,
                                                  const Requested& onLoadedRequest = {});
    static void CacheAvatarDict(const std::string& avatarUrl, Sprite image);
    static void ClearAvatarCache();
    // Only the game's own server, and https hosts of the setting "avatar_hosts", are asked for pictures.
    static bool IsAllowedAddress(const std::string& avatarUrl);
    static std::string CacheFile(const std::string& avatarUrl);

    static size_t MemoryCacheSize() { return dictUserProfileAvatars ? dictUserProfileAvatars->size() : 0; }

protected:
    void Start() override;

private:
    static Routine IEAvatarDownloader(HttpRequest request, std::string avatarUrl, Loaded onLoaded);
    static inline std::optional<std::map<std::string, Sprite>> dictUserProfileAvatars;
    static inline const engine::FreshStart::Keep atLaunch{dictUserProfileAvatars};
};
