/*
 * Finds or downloads the pictures shown for teams, leagues and players, and hands them over
 * through callbacks. Built-in pictures are delivered before the call returns. A social picture
 * passes through a memory map, then a file, then a download run as a coroutine on the singleton,
 * and a successful download fills both caches. Map and files share one key, the MD5 hash of the
 * address. Logging out empties the map but leaves the files.
 */
#include "social/teams/social_resouces.h"

#include "content/bundles/resource_manager.h"
#include "content/download/io_utils.h"
#include "data/config/game_config_manager.h"
#include "data/save/data_manager.h"
#include "data/save/data_social.h"
#include "engine/io/files.h"
#include "engine/io/settings.h"
#include "engine/net/url.h"
#include "foundation/events/event_manager.h"
#include "foundation/utilities/md5_utils.h"
#include "server/login/data_login_utils.h"
#include "social/profile/table_user_avatar.h"
#include "social/teams/member_data.h"
#include "social/teams/social_manager.h"
#include "social/teams/table_social_avatar.h"

COMPONENT_FIELDS(SocialResouces);

namespace {

// An icon named in the table but absent from the atlas falls back to the default badge, so callers
// need no check of their own.
Sprite Badge(const std::string& icon) {
    const Sprite sprite = Sprite::Find(std::string(SocialResouces::TEAM_ATLAS) + "/" + icon);
    return sprite ? sprite : SocialResouces::GetDefaultTeamAvatar();
}

void Deliver(const SocialResouces::Loaded& onLoaded, Sprite sprite) {
    if (onLoaded) onLoaded(sprite);
}

}  // namespace

void SocialResouces::Start() {
    EventManager::onLogoutEvent.Add(this, [] { ClearAvatarCache(); });
}

Sprite SocialResouces::GetTeamAvatarSprite(int avatarId) {
    const auto& table = GameConfigManager::Instance()->tableSocialAvatar;
    // The config table may be absent; the default badge then serves for any id.
    if (!table) return GetDefaultTeamAvatar();
    for (const SocialAvatarData& row : table->config) {
        if (row.id == avatarId) return Badge(row.icon);
    }
    return GetDefaultTeamAvatar();
}

Sprite SocialResouces::GetTeamAvatarSprite(const std::string& icon) {
    return icon.empty() ? GetDefaultTeamAvatar() : Badge(icon);
}

Sprite SocialResouces::GetDefaultTeamAvatar() {
    return Sprite::Find(DEFAULT_TEAM_AVATAR);
}

Sprite SocialResouces::GetDefaultUserAvatar() {
    return Sprite::Find(DEFAULT_USER_AVATAR);
}

Sprite SocialResouces::GetCurrentTeamAvatar() {
    const auto team = SocialManager::GetMyTeamData();
    return team ? GetTeamAvatarSprite(team->avatar_id) : GetDefaultTeamAvatar();
}

Sprite SocialResouces::GetLeagueSprite(int leagueId) {
    // League 3 gives "league3", while -1 and 7 both give "league0".
    const int league = leagueId >= 0 && leagueId <= 6 ? leagueId : 0;
    return Sprite::Find(std::string(TEAM_ATLAS) + "/league" + Strings::ToString(league));
}

Sprite SocialResouces::GetProfileAvatarSprite(const std::string& name) {
    const Sprite sprite = name.empty() ? Sprite() : Sprite::Find("common/" + name);
    return sprite ? sprite : GetDefaultUserAvatar();
}

// Runs `onLoaded` before returning, also for an unknown id or an absent table, which give the
// default avatar.
void SocialResouces::LoadLocalAvatar(int, int avatarId, const Loaded& onLoaded) {
    const auto& table = GameConfigManager::Instance()->tableUserAvatar;
    const UserAvatarData* row = table ? table->GetUserAvatarData(avatarId) : nullptr;
    Deliver(onLoaded, row ? GetProfileAvatarSprite(row->icon) : GetDefaultUserAvatar());
}

HttpRequest SocialResouces::GetMemberAvatar(int memberId, int avatarId, const std::string& avatarUrl,
                                            const Loaded& onLoaded, const Requested& onLoadedRequest) {
    // Avatar id 4 shows built-in avatar 4. A negative id with an address shows avatar 0 and then
    // the social picture; without an address it shows avatar 1. The placeholder has to come first:
    // a cached picture is delivered inside the second call, and the placeholder would otherwise
    // replace it.
    if (avatarId < 0 && !avatarUrl.empty()) {
        LoadLocalAvatar(memberId, 0, onLoaded);
        return LoadFaceBookOrGoogleAvatar(memberId, avatarUrl, onLoaded, onLoadedRequest);
    }
    LoadLocalAvatar(memberId, avatarId < 0 ? 1 : avatarId, onLoaded);
    return {};
}

bool SocialResouces::ShowCachedMember(int memberId, const Ref<Text>& name, const Ref<Image>& avatar) {
    const auto& cache = SocialManager::dictMemberDatas();
    const auto cached = cache.find(memberId);
    // A null record counts as not fetched, the same as a missing one.
    if (cached == cache.end() || !cached->second) return false;
    const MemberData& member = *cached->second;
    name->SetText(member.name);
    // The name is set at once, but a downloaded picture may arrive after the row is gone, so the
    // image is tested when the callback runs.
    GetMemberAvatar(member.id, member.avatar_id, member.avatar_url, [avatar](Sprite sprite) {
        if (avatar) avatar->sprite = sprite;
    });
    return true;
}

void SocialResouces::ShowQuestIcon(const Ref<Image>& target, const Ref<Image>& target2, const std::string& icon,
                                   bool topRow) {
    ResourceManager::LoadCommonAtlas([target, target2, icon, topRow](Atlas atlas) {
        // The atlas may be delivered after the row was destroyed, so both images are tested here
        // and not before the load.
        if (!target || !target2 || !atlas) return;
        target->sprite = atlas.GetSprite(icon);
        // "guild_star" in the top row shows "guild_star1" on target2; in another row it stays on
        // target. Each branch sets both images, so that a reused row does not keep the visibility
        // of its former icon.
        if (topRow && icon == "guild_star") {
            target->SetActive(false);
            target2->SetActive(true);
            target2->sprite = atlas.GetSprite("guild_star1");
        } else if (icon == "guild_coin") {
            target->SetActive(false);
            target2->SetActive(true);
            target2->sprite = atlas.GetSprite("guild_coin");
        } else {
            target->SetActive(true);
            target2->SetActive(false);
        }
    });
}

// Works like the other overload but returns no download. A member with id 0 never gets a social
// picture: the last branch looks up its avatar id as it is, even a negative one.
void SocialResouces::GetMemberAvatar(const MemberData& data, const Loaded& onLoaded) {
    if (data.avatar_id < 0 && data.id != 0 && !data.avatar_url.empty()) {
        LoadLocalAvatar(data.id, 0, onLoaded);
        LoadFaceBookOrGoogleAvatar(data.id, data.avatar_url, onLoaded);
    } else if (data.avatar_id < 0 && data.id != 0) {
        LoadLocalAvatar(data.id, 1, onLoaded);
    } else {
        LoadLocalAvatar(data.id, data.avatar_id, onLoaded);
    }
}

void SocialResouces::GetMyProfileAvatar(const Loaded& onLoaded) {
    DataSocial& social = *DataManager::m_DataSocial();
    GetMemberAvatar(DataLoginUtils::SyncUserId(), social.avatarId(), social.avatarUrl(), onLoaded);
}

// Hashing turns an address, with its slashes and query, into a valid name of fixed length.
// IEAvatarDownloader builds the same folder and name when saving; if the two differ, saved
// pictures are not found again.
std::string SocialResouces::CacheFile(const std::string& avatarUrl) {
    return Files::Join(Files::DataPath(CACHE_FOLDER), Md5Utils::CreateMD5Hash(avatarUrl) + ".jpg");
}

// The addresses come from other players' records: only our own server and the hosts that the settings name are
// asked, and only those over https.
bool SocialResouces::IsAllowedAddress(const std::string& avatarUrl) {
    // One leading slash is a path on the game's server. Two slashes name a host of their own, so
    // such an address has to pass the checks below.
    if (avatarUrl.starts_with('/') && !avatarUrl.starts_with("//")) return true;
    const auto url = Url::Parse(avatarUrl);
    if (!url || url->host.empty()) return false;
    const std::string server = Settings::ServerUrl();
    if (!server.empty()) {
        const auto own = Url::Parse(server);
        // Compared before the https test, so the configured server is accepted under its own
        // scheme. Scheme, host and port must all match.
        if (own && own->scheme == url->scheme && own->host == url->host && own->port == url->port) return true;
    }
    if (!url->IsSecure()) return false;
    for (const std::string& host : Settings::GetList("avatar_hosts")) {
        // The whole host name is compared, without regard to case, so a subdomain needs its own
        // entry in the setting.
        if (Strings::EqualsIgnoreCase(host, url->host)) return true;
    }
    return false;
}

HttpRequest SocialResouces::LoadFaceBookOrGoogleAvatar(int, const std::string& avatarUrl, const Loaded& onLoaded,
                                                       const Requested& onLoadedRequest) {
    const std::string key = Md5Utils::CreateMD5Hash(avatarUrl);
    if (dictUserProfileAvatars) {
        if (const auto cached = dictUserProfileAvatars->find(key); cached != dictUserProfileAvatars->end()) {
            Deliver(onLoaded, cached->second);
            return {};
        }
    }
    const std::string file = CacheFile(avatarUrl);
    if (Files::Exists(file)) {
        const Sprite sprite = IOUtils::LoadSpriteFromCache(file);
        // A file that no longer decodes is deleted and the picture fetched anew. A good one also
        // goes into memory, which spares the next call the disk.
        if (sprite) {
            Deliver(onLoaded, sprite);
            CacheAvatarDict(avatarUrl, sprite);
            return {};
        }
        IOUtils::DeleteFile(file);
    }
    // The address check covers downloads only; pictures already cached were returned above. The
    // coroutine needs the singleton to run on, so without one an empty request is returned.
    if (!IsAllowedAddress(avatarUrl) || !Instance()) return {};
    HttpRequest request = HttpRequest::Get(avatarUrl).MaxBytes(MAX_PICTURE_BYTES).Timeout(30);
    // The caller gets the request before the download starts, so it can already stop it when the
    // first result comes.
    if (onLoadedRequest) onLoadedRequest(request);
    Instance()->StartRoutine(IEAvatarDownloader(request, avatarUrl, onLoaded));
    return request;
}

// A picture is cached only once it has decoded, so that a broken one is fetched again rather than kept for days.
Routine SocialResouces::IEAvatarDownloader(HttpRequest request, std::string avatarUrl, Loaded onLoaded) {
    co_await request.Send();
    // On failure `onLoaded` is not run, so the placeholder shown earlier stays.
    if (!request.Succeeded() || request.Body().empty()) co_return;
    if (static_cast<int64_t>(request.Body().size()) > MAX_PICTURE_BYTES) co_return;
    const Sprite sprite = IOUtils::CreateSpriteFromBytes(request.Body());
    if (!sprite) co_return;
    // A failed write costs only the copy on disk: it is logged, and the picture is still delivered
    // and kept in memory.
    try {
        IOUtils::SaveCache(Files::DataPath(CACHE_FOLDER), Md5Utils::CreateMD5Hash(avatarUrl) + ".jpg", request.Body());
    } catch (const std::exception& error) {
        Log::Warning(Format("avatar cache: {}", error.what()));
    }
    Deliver(onLoaded, sprite);
    CacheAvatarDict(avatarUrl, sprite);
}

void SocialResouces::CacheAvatarDict(const std::string& avatarUrl, Sprite image) {
    if (!image) return;
    // With 49 pictures held, 49 > 49 is false and the fiftieth is added. The next call finds 50 >
    // 49, empties the map and leaves just the new picture, so the map never exceeds 50.
    if (!dictUserProfileAvatars || dictUserProfileAvatars->size() > MEMORY_CACHE_LIMIT - 1) {
        dictUserProfileAvatars.emplace();
    }
    (*dictUserProfileAvatars)[Md5Utils::CreateMD5Hash(avatarUrl)] = image;
}

void SocialResouces::ClearAvatarCache() {
    dictUserProfileAvatars.emplace();
}
