/*
 * Decides which restaurants can be played at this moment and starts fetching the next one in the
 * background. The searches run over the ids in map order and share the test in `RestCanPlayNow`,
 * differing in how they treat gaps and what they give when nothing fits. The rest reads level rows
 * for the key rules and keeps notes for this run on built map pages and the last level played.
 */
#include "content/bundles/asset_bundle_game_play.h"
#include "content/bundles/asset_bundle_support.h"
#include "content/download/download_define.h"
#include "content/files/file_service.h"
#include "content/files/navigation_download_service.h"
#include "content/files/service_container.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "level/play/gameplay_manager.h"
#include "progression/rules/api_item_map_support.h"

using Gameplay::GameplayManager;

namespace {

bool IsOnDevice(int restId) {
    return Cores::ServiceContainer::Instance()->FileService()->IsRestaurantReadyToPlay(restId);
}

}  // namespace

bool APIItemMapSupport::RestCanPlayNow(int restId) {
    // The sign test comes first so that -1, the id for none, never reaches the file service or the
    // save.
    return restId >= 0 && IsOnDevice(restId) && DataManager::GetDataRes(restId)->UnlockState() == 1;
}

auto APIItemMapSupport::GetGamePlayDataRow(int restId, int level, int tier)
    -> std::shared_ptr<const Gameplay::GameplayDataRow> {
    if (!AssetBundleGamePlay::CheckHasBundleGamePlay(restId) && !HasLocalResource(restId)) return nullptr;
    // A lookup that throws a standard exception becomes null, so callers such as
    // `CheckLevelHasKey` need only a null check.
    try {
        return Gameplay::GameplayDataManager::Instance()->GetGameplayData(restId, level, tier);
    } catch (const std::exception&) {
        return nullptr;
    }
}

int APIItemMapSupport::GetLastRestCanPlayNow() {
    // With playable, playable, not, playable, the index found is 2 and the result is the second
    // id. If the first one fails, index -1 gives -1.
    const int firstUnplayable = FindIndex(ListIdMap, [](int restId) { return !RestCanPlayNow(restId); });
    return firstUnplayable < 0 ? GetLastRestaurant() : GetIdRestaurantByIndex(firstUnplayable - 1);
}

int APIItemMapSupport::GetMapToScroll() {
    // Gaps don't matter here: with playable, playable, not, playable, the fourth is returned.
    const std::vector<int> playable = Filter(ListIdMap, RestCanPlayNow);
    return playable.empty() ? 0 : playable.back();
}

std::pair<int, int> APIItemMapSupport::GetRestIdAndIndexCanPlay(const std::vector<int>& skipped) {
    // Id 1 at position 1 is the answer when nothing fits. Otherwise each match replaces the one
    // before, so the last in map order stays.
    std::pair found(1, 1);
    for (const int restId : ListIdMap) {
        if (!Contains(skipped, restId) && RestCanPlayNow(restId)) found = {restId, GetIndexResById(restId)};
    }
    return found;
}

void APIItemMapSupport::CheckRestNeedDownload() {
    if (DownloadDefine::GetCurrentIndex() != -1) return;
    const int newest = DataManager::GetNewestResId();
    const int next = GetRestUnlockByIdRest(newest);
    // Testing `next` first also protects the row access: a next restaurant exists only if `newest`
    // is on the map. Reaching the threshold exactly is enough, so with a threshold of 5 the fifth
    // key starts the download.
    if (next != -1 && GetCurrentKeyRest(newest) >= GetItemMapConfigure(newest)->num_key_active_download)
        DoDownloadInBG(next);
}

void APIItemMapSupport::DoDownloadInBG(int restId) {
    // Without a connection nothing is queued or remembered; a later call has to try again.
    if (!GameUtils::HasInternet() || IsOnDevice(restId)) return;
    Cores::ServiceContainer::Instance()->NavigationDownloadService()->AddRestaurantToQueue(restId, {}, {}, {});
}

bool APIItemMapSupport::CheckHasKeyDownloadRest(int restId) {
    return DataManager::GetDataModel().downloadKey->GetInt(Format("BundleRes{}", restId)) != 0;
}

void APIItemMapSupport::AddMapLoaded(int restId) {
    if (!CheckMapLoaded(restId)) MapLoaded.push_back(restId);
}

bool APIItemMapSupport::CheckLoadMapCorrect(const std::string& bundleKey, int restId) {
    return bundleKey == AssetBundleSupport::GetPrefabMapByRestId(restId);
}

void APIItemMapSupport::CacheLastLevelPlay() {
    // Replaces the level noted before. Call it while the current restaurant, level and class still
    // describe the level just played.
    lastLvPlay.emplace(GameplayManager::CurrentRestaurant, GameplayManager::CurrentLevel,
                       GameplayManager::CurrentClass);
}

void APIItemMapSupport::ClearLastLevelPlay() {
    lastLvPlay.reset();
    // Cleared together with the level whose keys it would animate. The other animation flags are
    // left as they are.
    needPlayAddKeyAnim = false;
}
