/*
 * Fills a recycled page with a restaurant's background. Init removes the old background and asks
 * the bundle loader for the new one, whose callback places it and marks the map as loaded. Until
 * then the page has no background, and PlayAnimUnlock returns false.
 */
#include "app/map/world_map_item.h"

#include "app/map/world_map_prefab_item.h"
#include "content/bundles/asset_bundle_loader.h"
#include "content/files/file_service.h"
#include "progression/rules/api_item_map_support.h"
#include "ui/analytics/game_analytic_manager.h"

COMPONENT_FIELDS(WorldMapItem);

void WorldMapItem::Init(int restId, bool forceReload) {
    // Settling on a page that its slot already shows costs nothing, unless a reload is forced.
    if (currentRestaurant == restId && !forceReload) return;
    currentRestaurant = restId;
    // The field is cleared as the node is destroyed, so a load that fails leaves it null and not
    // pointing at a dead node.
    Destroy(std::exchange(background, nullptr));
    LoadPrefabMap({}, forceReload);
}

void WorldMapItem::LoadPrefabMap(const Action& onCompleted, bool loadAfterDownload) {
    const Ref<AssetBundleLoader> loader = AssetBundleLoader::Instance();
    if (!loader) return GameAnalyticManager::TrackEvent("zExceptionWorldMapItemAssetBundleLoaderInstanceNull");
    if (!FileService::Instance()->IsRestaurantReadyToPlay(currentRestaurant)) {
        return Log::Error(Format("LoadPrefabMap {} but isDownloaded False", currentRestaurant));
    }

    const auto show = [this, onCompleted](Ref<Node> original) {
        if (original) {
            background = Instantiate(original, node());
            background->SetLocalScale(1);
            background->SetSiblingIndex(1);
            // A background hangs from the layout's top edge.
            background->SetLocalPosition({0, Screen::kLayoutHeight / 2});
            // The unlock effect is hidden before the background is switched on, so it does not
            // appear on an ordinary visit.
            if (const auto effects = background->GetComponent<WorldMapPrefabItem>()) effects->HideAnim();
            background->SetActive(true);
            onCompleted();
        }
        APIItemMapSupport::AddMapLoaded(currentRestaurant);
    };
    loader->LoadBundleBgMap(currentRestaurant, loadAfterDownload, Bind(show));
}

bool WorldMapItem::PlayAnimUnlock(const Action& onFinish) {
    const Ref<WorldMapPrefabItem> effects = background ? background->GetComponent<WorldMapPrefabItem>() : nullptr;
    return effects && effects->PlayAnimUnlock(onFinish);
}
