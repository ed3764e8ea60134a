/*
 * Draws the shop's rows and starts their purchases. Init gives a row its bundle, prices and tab;
 * UpdateUI then draws it, and UpdatePrice asks the IAPManager for the current price. A bundle for
 * sale uses its first pack and buys through the tab's StoreController, while a pair of gem packs
 * is passed on to two IAPItem slots. The free gem and the offer wall sell nothing: one follows
 * IAPItem's claim timer, the other opens the ad controller's wall.
 */
#include "shop/store/bundle_base.h"

#include "content/bundles/asset_bundle_loader.h"
#include "data/rules/game_utils.h"
#include "shop/ads/tapjoy_controller.h"
#include "shop/purchases/iap_manager.h"
#include "shop/store/bundle_controller.h"
#include "shop/store/iap_item.h"
#include "shop/store/store_controller.h"
#include "shop/store/store_manager.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/reward_flight/route_setup.h"
#include "ui/widgets/wire_button.h"

COMPONENT_FIELDS(StoreRewardCell, type, imgIcon, txtQuantity);
COMPONENT_FIELDS(BundleBase, Optional(anim), Optional(root), time_delay_show, time_delay_hide);
COMPONENT_FIELDS(BundleItemController, txtName, imgIcon, rewardItems, infiniteHeartItem, txtInfiniteHeart, gridReward,
                 txtPrice, imgPackType, txtPackType, imgDiscount, txtDiscount, txtNewReward, btnBuy);
COMPONENT_FIELDS(BundleSmallItem, iapItem);
COMPONENT_FIELDS(BundleFreeGemItem, btnFreeGem, viewFreeGem_CountdownGo, freeGemTimerTxt);
COMPONENT_FIELDS(BundleOfferWallItem, btnAction, btnInfor);
COMPONENT_FIELDS(BundleNormalItem, txtName, txtPrice, gridItem, rewardItems, btnBuy);
COMPONENT_FIELDS(BundleSpecialItem, iapItems, btnBuy);

namespace {

// Null for a bundle without packs, which every caller must check. The pointer leads into the
// bundle, so it is good only while that bundle's list stays unchanged.
const IAPItemCfg* FirstPack(const BundleItemCfg& bundle) {
    return bundle.dataCfg.empty() ? nullptr : &bundle.dataCfg.front();
}

// Tries the common atlas first and the store's own sprites second. The result may still be empty,
// so callers replace an icon only when they get one.
Sprite CommonRewardSprite(const GameRewardItem& item, std::string_view suffix) {
    const std::string name = GameUtils::GetGameRewardItemSpriteName(item) + std::string(suffix);
    const Atlas common = AssetBundleLoader::Instance()->LoadAtlasBundleRunTime("commonAtlas");
    if (common) {
        if (const Sprite sprite = common.GetSprite(name)) return sprite;
    }
    return StoreController::GetSprite(name);
}

void NoticeWhenOffline() {
    if (!GameUtils::HasInternet()) UIUtils::NoInternetNotice();
}

}  // namespace

// --- The base ---

void BundleBase::Init(const BundleItemCfg& bundle, std::vector<IAPData> prices, Ref<BundleController> tab) {
    bundleItemCfg = bundle;
    listIAPDatas = std::move(prices);
    bundleController = tab;
    // A bundle without packs leaves `currentRewards` as it was.
    if (const IAPItemCfg* pack = FirstPack(bundle)) currentRewards = pack->rewards;
}

void BundleBase::OnEnable() {
    // While `firt_time_show` is set, enabling the row starts no delay. SetDelayShow clears the
    // flag when its wait ends, so each later enabling hides the row and shows it again after the
    // delay.
    if (!firt_time_show) SetDelayShow();
}

std::string BundleBase::ProductInUse() const {
    const IAPItemCfg* pack = FirstPack(bundleItemCfg);
    return pack ? pack->productId : std::string();
}

void BundleBase::UpdatePrice() {
    // A row without packs (the offer wall's) has no price to refresh.
    if (listIAPDatas.empty() || !FirstPack(bundleItemCfg)) return;
    // Only the first price is refreshed, as the row sells only the first pack.
    listIAPDatas.front() = IAPManager::GetIAPData(ProductInUse());
}

void BundleBase::DelayHide() {
    if (!anim) return;
    UIUtils::DelayCall(time_delay_hide, Bind([this] { anim->SetTrigger("hide"); })).SetTarget(this);
}

void BundleBase::SetDelayShow() {
    if (root) root->SetActive(false);
    // A negative delay counts as zero. A row without a root has nothing to hide, but the flag is
    // still cleared after the wait.
    UIUtils::DelayCall(std::max(0.f, time_delay_show), Bind([this] {
                           firt_time_show = false;
                           if (root) root->SetActive(true);
                       }))
        .SetTarget(this);
}

// --- A bundle for sale ---

void BundleItemController::Start() {
    WireButton(btnBuy, this, &BundleItemController::OnClickBuy);
}

std::string BundleItemController::ProductInUse() const {
    const IAPItemCfg* pack = FirstPack(bundleItemCfg);
    if (!pack) return {};
    // Relies on the choice UpdateUI made when it last drew the row, so the product bought belongs
    // with the rewards shown.
    return promoted ? pack->promoteId : pack->productId;
}

void BundleItemController::UpdateUI() {
    const IAPItemCfg* pack = FirstPack(bundleItemCfg);
    if (!pack) {
        // Nothing to sell: the row shows its name only.
        btnBuy->SetActive(false);
        I18nExtension::SetTextI18n(txtName, bundleItemCfg.name);
        return;
    }
    // The promotion is checked once per drawing, and rewards and product id both follow from it.
    // When a promotion starts or ends, the row changes only with the next UpdateUI.
    promoted = pack->IsPromoteAvailable();
    currentRewards = promoted ? pack->promoteRewards : pack->rewards;
    I18nExtension::SetTextI18n(txtName, bundleItemCfg.name);
    // A missing picture leaves the one already in place.
    if (const Sprite picture = StoreController::GetStoreSprite(bundleItemCfg.imgIcon)) imgIcon->sprite = picture;

    infiniteHeartItem->SetActive(false);
    int counted = 0;
    for (const Ref<StoreRewardCell>& cell : rewardItems) {
        // Cells are matched by reward type, so a reward whose type has no cell is not drawn.
        const GameRewardItem* reward = GameUtils::FindGameRewardItem(currentRewards.config, cell->type);
        if (!reward) {
            cell->SetActive(false);
        } else if (reward->type == REWARD_TYPE::HEART) {
            // Hearts have a place of their own outside the grid. The `continue` skips the row
            // count, and the cell itself is neither shown nor hidden.
            infiniteHeartItem->SetActive(true);
            txtInfiniteHeart->SetText(Strings::Trim(GameUtils::GetTimeString(reward->quantity)));
            continue;
        } else {
            cell->SetActive(true);
            if (const Sprite icon = CommonRewardSprite(*reward, "_s")) cell->imgIcon->sprite = icon;
            // Gems show the bare number, other goods a prefix before it.
            cell->txtQuantity->SetText(reward->type == REWARD_TYPE::GEM ? Strings::ToString(reward->quantity)
                                                                        : UIUtils::GetPrefixTextItem(reward->type) +
                                                                              Strings::ToString(reward->quantity));
            if (reward->type != REWARD_TYPE::GEM) ++counted;
        }
        // Gems and hearts are not counted. Gems with three other goods stay on one row, while gems
        // with four take two. The count only grows, so the last cell to set this leaves the right
        // value.
        gridReward->rows = counted >= 4 ? 2 : 1;
    }
    // Comes after `promoted` is set, because the product id depends on it.
    UpdatePrice();

    const int badge = bundleItemCfg.packageType;
    // Type 1 is labelled most popular and type 2 best value; any other number hides the badge.
    imgPackType->SetActive(badge == 1 || badge == 2);
    if (badge == 1 || badge == 2) {
        I18nExtension::SetTextI18n(txtPackType, badge == 2 ? "IAP/best_value" : "IAP/MostPopular");
    }
    const bool sale = StoreManager::NeedShowSale();
    imgDiscount->SetActive(sale && bundleItemCfg.discount > 0);
    // Hidden before the early return, so a row redrawn after a sale has ended loses its new
    // amount.
    txtNewReward->SetActive(false);
    if (!sale) return;
    I18nExtension::SetTextI18n(txtDiscount, "IAP/sales_text3", {{"VAL", bundleItemCfg.discount}});
    // Without gems in `rewards_new` the new amount stays hidden, though the discount text is still
    // set.
    if (const GameRewardItem* gems = GameUtils::FindGameRewardItem(pack->rewards_new.config, REWARD_TYPE::GEM)) {
        txtNewReward->SetActive(true);
        txtNewReward->SetText(Strings::ToString(gems->quantity));
    }
}

void BundleItemController::UpdatePrice() {
    BundleBase::UpdatePrice();
    // With no prices the text stays as it was.
    if (!listIAPDatas.empty()) txtPrice->SetText(listIAPDatas.front().price);
}

void BundleItemController::OnClickBuy() {
    const IAPItemCfg* pack = FirstPack(bundleItemCfg);
    if (!pack) return;
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    // The store is reached through the tab, so a row without a tab, or a tab without a store, does
    // nothing on a press.
    const Ref<StoreController> store = bundleController ? bundleController->storeController : nullptr;
    if (!store) return;
    const std::string product = ProductInUse();
    // Product and rewards both follow UpdateUI's last choice, so the row must have been drawn
    // before it can sell the right goods. The flight of the goods starts at the button.
    store->BuyProduct(Qavi::Tools::RouteSetup::From(btnBuy->node().Position(), 0.5f), product, currentRewards,
                      pack->price,
                      Json({{"detail", product}, {"change_type", "BUY_BUNDLE_PACKS"}, {"location", "SHOP"}}), "BUNDLE");
}

// --- Two gem packs ---

void BundleSmallItem::InitPair(const IAPItemCfg* first, const IAPData& firstPrice, const IAPItemCfg* second,
                               const IAPData& secondPrice, bool viewMore, bool freeGem, Ref<BundleController> tab) {
    bundleController = tab;
    const Ref<StoreController> store = tab ? tab->storeController : nullptr;
    // Fills one slot and tells whether it holds a pack. An empty slot is hidden and must not be
    // touched further, hence the checks around both calls.
    const auto bind = [&](const Ref<IAPItem>& slot, const IAPItemCfg* pack, const IAPData& price) {
        slot->SetActive(pack != nullptr);
        if (!pack) return false;
        slot->Init(*pack, price, store);
        slot->UpdateUI();
        return true;
    };
    // The first slot always shows its own pack; only the second can turn into the free gem or the
    // show-more tile.
    if (bind(iapItem[0], first, firstPrice)) iapItem[0]->IsViewMore(false);
    if (bind(iapItem[1], second, secondPrice)) {
        // The free gem goes before show-more when both are asked for.
        if (freeGem) {
            iapItem[1]->IsViewFreeGem();
        } else {
            iapItem[1]->IsViewMore(viewMore);
        }
        // A pack named for the free gem or the offer wall always looks so.
        if (second->IsForceFreeGem() || second->IsForceOfferWall()) iapItem[1]->IsViewMore(false);
    }
}

void BundleSmallItem::UpdatePrice() {
    for (const Ref<IAPItem>& slot : iapItem) slot->UpdatePrice();
}

void BundleSmallItem::DelayHide() {
    for (const Ref<IAPItem>& slot : iapItem) {
        // The row's delay replaces each slot's own, so both hide together.
        slot->time_delay_hide = time_delay_hide;
        slot->DelayHide();
    }
}

void BundleSmallItem::SetActiveItemRoot() {
    // In show-more mode every slot shows its own pack.
    for (const Ref<IAPItem>& slot : iapItem) {
        // Slots that got no pack are left alone.
        if (slot->iapItemCfg) slot->IsViewMore(false);
    }
}

// --- The free gem ---

void BundleFreeGemItem::OnEnable() {
    // Enabling can happen many times. Without removing the old listener, each one would add
    // another and a single press would claim more than once.
    btnFreeGem->onClick.RemoveAll(this);
    btnFreeGem->onClick.Add(this, &BundleFreeGemItem::Claim);
    ShowClaimable(IAPItem::IsFreeGemAvailable());
}

void BundleFreeGemItem::Claim() {
    // Checked again at the press, because the button shows the state of the last check; if the gem
    // is not available, the countdown takes its place.
    if (!IAPItem::IsFreeGemAvailable()) return ShowClaimable(false);
    IAPItem::OnClaimFreeGem(btnFreeGem->node());
    // Switches to the countdown at once, which also lets FixedUpdate begin refreshing the timer.
    ShowClaimable(false);
}

void BundleFreeGemItem::ShowClaimable(bool claimable) {
    // Exactly one of the two is active, the button or the countdown.
    btnFreeGem->SetActive(claimable);
    viewFreeGem_CountdownGo->SetActive(!claimable);
}

void BundleFreeGemItem::FixedUpdate() {
    // Nothing to do while the countdown is hidden, so a claimable gem costs no timer work.
    if (!viewFreeGem_CountdownGo->IsActiveInTree()) return;
    const double left = IAPItem::TimeInSecondsRemainToGetFreeGem();
    // Less than a whole second counts as over: 0.4 brings the button back, while 1.7 still shows
    // 1.
    if (left < 1) return ShowClaimable(true);
    freeGemTimerTxt->SetText(GameUtils::GetTimeStringMapBtn(static_cast<int>(left)));
}

// --- The offer wall ---

void BundleOfferWallItem::Start() {
    btnAction->onClick.Add(this, [] {
        // Offline the wall is not opened and the click is not tracked.
        if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
        TapjoyController::Instance()->ShowOfferWall();
        GameAnalyticManager::TrackEvent("ADS_OFFER_WALL_CLICK");
    });
    btnInfor->onClick.Add(this, [] {
        // The store may not exist when the button is pressed.
        if (const Ref<StoreController> store = StoreController::Instance()) store->ShowOfferWallInfor();
    });
}

// --- Rows that windows may list ---

void BundleNormalItem::Start() {
    btnBuy->onClick.Add(this, [] { NoticeWhenOffline(); });
}

void BundleNormalItem::UpdateUI() {
    const IAPItemCfg* pack = FirstPack(bundleItemCfg);
    // Stands in for the rewards of a row without packs. It must be a named local, since the
    // reference below can be bound to it for the rest of the method.
    const std::vector<GameRewardItem> none;
    const std::vector<GameRewardItem>& rewards = pack ? pack->rewards.config : none;
    for (const Ref<StoreRewardCell>& cell : rewardItems) {
        const GameRewardItem* reward = GameUtils::FindGameRewardItem(rewards, cell->type);
        cell->SetActive(reward != nullptr);
        if (!reward) continue;
        if (reward->type == REWARD_TYPE::HEART) {
            // Hearts keep the icon their cell already has and show a length of time instead of a
            // count.
            cell->txtQuantity->SetText(Strings::Trim(GameUtils::GetTimeString(reward->quantity)));
            continue;
        }
        if (const Sprite icon = CommonRewardSprite(*reward, "")) cell->imgIcon->sprite = icon;
        cell->txtQuantity->SetText("x" + Strings::ToString(reward->quantity));
    }
    std::vector<Ref<Node>> shown;
    for (const Ref<Node>& child : gridItem->Children()) {
        // Collected after the loop above has switched the cells on and off, so this counts what is
        // really visible, including children of the grid that are not reward cells.
        if (child->IsActiveSelf()) shown.push_back(child);
    }
    // Three cells leave the last one's contents off centre in the grid's space.
    if (shown.size() == 3 && shown.back()->ChildCount() > 0) {
        Node& first = *shown.back()->Children().front();
        first.SetLocalPosition(first.LocalPosition() + Vec2{90, 0});
    }
    txtName->SetText(bundleItemCfg.name);
    // Without a price the text is cleared rather than left at an old one.
    txtPrice->SetText(listIAPDatas.empty() ? "" : listIAPDatas.front().price);
}

void BundleSpecialItem::Start() {
    btnBuy->onClick.Add(this, [] { NoticeWhenOffline(); });
}

void BundleSpecialItem::UpdatePrice() {
    // Refreshes the row's own first price, then lets each slot refresh its own.
    BundleBase::UpdatePrice();
    for (const Ref<IAPItem>& slot : iapItems) slot->UpdatePrice();
}
