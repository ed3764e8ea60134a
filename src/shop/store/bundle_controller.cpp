/*
 * Fills the bundle tab's scroll with bundle rows and then gem-pack pairs, and keeps the later ones
 * inactive until OnShowMore. Init creates the rows through Place, which records them in
 * listBundleItem; OnShowMore, UpdatePrice and Dispose then work from that list. The static
 * isShowAll is set before any row is made, because the gem rows read it to pick their look.
 * Dispose staggers the rows' exit, then empties the list and destroys the scroll's content.
 */
#include "shop/store/bundle_controller.h"

#include "data/config/game_config_manager.h"
#include "data/rules/game_utils.h"
#include "shop/ads/tapjoy_controller.h"
#include "shop/purchases/iap_manager.h"
#include "shop/store/bundle_base.h"
#include "shop/store/store_controller.h"
#include "shop/store/table_bundle.h"
#include "shop/store/table_iap.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"

COMPONENT_FIELDS(BundleController, bundleNewItem, bundleNewItem2, bundleFreeGem, scrollItem, time_delay_show_item,
                 time_delay_hide_item);

namespace {

constexpr float kNarrowScale = 0.9f;
// Compared with a pack index that moves in twos, so 4 means two rows: k = 0 and k = 2.
constexpr int kPairsShown = 4;

// A null pack, as in the empty half of the last pair, or a pack with no product id gives a default
// IAPData.
IAPData PriceOf(const IAPItemCfg* pack) {
    return pack && !pack->productId.empty() ? IAPManager::GetIAPData(pack->productId) : IAPData{};
}

}  // namespace

void BundleController::Start() {
    IAPManager::onIAPEvent.Add(this, &BundleController::UpdatePrice);
}

void BundleController::Place(Ref<BundleBase> row) {
    UIUtils::Reset(row->node());
    if (GameUtils::IsScreenIpad()) row->node().SetLocalScale(kNarrowScale);
    listBundleItem.push_back(row);
}

void BundleController::Init(Ref<StoreController> store, bool showAll) {
    storeController = store;
    isShowAll = showAll;
    const bool offerWall = TapjoyController::IsUnLockAndAvailable();
    const Ref<Node> content = scrollItem->content;
    // The budget rises to 3 at an offer wall because that row is counted but hidden. With bundle,
    // wall, bundle, the last has made = 3 and still shows, so two bundles are visible.
    int budget = 2;
    int made = 0;
    const auto& bundles = GameConfigManager::Instance()->tableBundle;
    for (int j = 0; bundles && j < Count(bundles->datas); ++j) {
        const BundleItemCfg& bundle = bundles->datas[j];
        const bool isOfferWall = bundle.type == BUNDLE_TYPE::OFFER_WALL;
        if (isOfferWall && !offerWall) continue;
        const Ref<BundleBase> row =
            Instantiate(isOfferWall ? bundleFreeGem : bundleNewItem, content)->GetComponent<BundleBase>();
        std::vector<IAPData> prices;
        for (const IAPItemCfg& pack : bundle.dataCfg) prices.push_back(IAPManager::GetIAPData(pack.productId));
        row->Init(bundle, std::move(prices), this);
        row->time_delay_show = time_delay_show_item * static_cast<float>(j);
        row->UpdateUI();
        row->SetDelayShow();
        if (isOfferWall) budget = 3;
        ++made;
        // An offer-wall row keeps its place in the count but waits for "More".
        row->SetActive(made <= budget && !isOfferWall);
        Place(row);
    }
    const auto& packs = GameConfigManager::Instance()->tableIAP;
    // One free gem, one card: when a pack of the table already shows it, the second pair keeps its "More" card.
    bool freeGemShown = false;
    for (int k = 0; packs && k < Count(packs->datas); k += 2) {
        const IAPItemCfg* first = &packs->datas[k];
        const IAPItemCfg* second = k + 1 < Count(packs->datas) ? &packs->datas[k + 1] : nullptr;
        freeGemShown = freeGemShown || first->IsForceFreeGem();
        const Ref<BundleSmallItem> pair = Instantiate(bundleNewItem2, content)->GetComponent<BundleSmallItem>();
        pair->InitPair(first, PriceOf(first), second, PriceOf(second), k == 2, k == 2 && !freeGemShown, this);
        // Counted after InitPair, so a free gem in the second place of pair k = 2 does not clear
        // that pair's own free-gem argument.
        freeGemShown = freeGemShown || (second && second->IsForceFreeGem());
        pair->SetActive(k < kPairsShown);
        Place(pair);
    }
    Layout::Rebuild(*content);
    IsInit = true;
    if (showAll) OnShowMore();
}

void BundleController::OnShowMore() {
    isShowAll = true;
    // The flag is set only once there are three rows to reorder; without it a second call would
    // swap them back. The list is swapped along with the nodes so that Dispose still follows the
    // order on screen.
    if (listBundleItem.size() >= 3 && !std::exchange(reordered, true)) {
        listBundleItem[2]->node().SetSiblingIndex(listBundleItem[1]->node().SiblingIndex());
        std::swap(listBundleItem[1], listBundleItem[2]);
    }
    for (const Ref<BundleBase>& row : listBundleItem) {
        // Switching off first makes rows that were already visible get enabled again, so they
        // appear together with the new ones.
        row->SetActive(false);
        row->SetActive(true);
        row->SetActiveItemRoot();
    }
    Layout::Rebuild(*scrollItem->content);
    ResetScroll();
    AudioManager::Instance()->PlaySoundBtn();
}

void BundleController::ResetScroll() {
    scrollItem->SetHorizontalPosition(0);
}

void BundleController::Dispose() {
    for (int fromLast = 0; fromLast < Count(listBundleItem); ++fromLast) {
        BundleBase& row = *listBundleItem[Count(listBundleItem) - 1 - fromLast];
        // The last row leaves first: with five rows and a step of 0.05, it waits 0 and the first
        // waits 0.2 seconds.
        row.time_delay_hide = time_delay_hide_item * static_cast<float>(fromLast);
        row.DelayHide();
    }
    const float wait = storeController ? storeController->time_delay_bundle : 0;
    UIUtils::DelayCall(wait, [this] {
        listBundleItem.clear();
        UIUtils::Destroy(scrollItem->content);
    }).SetTarget(this);
}

void BundleController::UpdatePrice() {
    for (const Ref<BundleBase>& row : listBundleItem) {
        if (row) row->UpdatePrice();
    }
}
