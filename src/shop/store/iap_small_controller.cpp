/*
 * Sells gems to a player who is short of them. Init picks two packs for the missing amount, builds
 * a row for each and a third row that leads to the shop's bundles, and then sets the top bar.
 * InitReward fills a row's own reward list from its pack, and the buy button sells that list, so
 * it must run before a press. Rows hold the popup as their controller and close it through
 * OnClickBtnClose, which also restores the top bar.
 */
#include "shop/store/iap_small_controller.h"

#include "data/config/game_config_manager.h"
#include "data/rules/game_utils.h"
#include "shop/purchases/iap_manager.h"
#include "shop/store/store_controller.h"
#include "shop/store/table_store_common.h"
#include "social/mail/email_gift_code_manager.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/map_view/map_view.h"
#include "ui/popups/popup_show_type.h"
#include "ui/reward_flight/route_setup.h"
#include "ui/top_bar/ui_topbar_manager.h"

COMPONENT_FIELDS(IAPSmallItem);
COMPONENT_FIELDS(IAPSmallController, itemRoot, iapItem, time_delay_show_item);

namespace {

// Gives a pointer into the packs vector itself, so it holds only while that vector is unchanged.
// An id that is not listed gives null, and of duplicate ids the first wins.
const IAPItemCfg* RowOf(const std::vector<IAPItemCfg>& packs, int id) {
    for (const IAPItemCfg& pack : packs) {
        if (pack.id == id) return &pack;
    }
    return nullptr;
}

// Only the first reward counts as the pack's size when it is compared with the gems needed. A pack
// with no rewards counts as 0.
int FirstQuantity(const IAPItemCfg& pack) {
    return pack.rewards.config.empty() ? 0 : pack.rewards.config.front().quantity;
}

}  // namespace

// --- The rows ---

void IAPSmallItem::InitReward(bool needMergeReward) {
    if (!iapItemCfg) return;
    // A copy, so merging the extras below leaves the shared config row as it was.
    listCurrentRewardItem = iapItemCfg->rewards.config;
    if (!needMergeReward) return;
    for (const GameRewardItem& extra : iapItemCfg->reward2) GameRewards::AdToListReward(listCurrentRewardItem, extra);
}

void IAPSmallItem::SetActiveInfiniteIcon() {
    if (!imgHeart) return;
    const GameRewardItem* heart = GameUtils::FindGameRewardItem(listCurrentRewardItem, REWARD_TYPE::HEART);
    imgHeart->SetActive(heart != nullptr);
    if (!heart) return;
    imgHeart->sprite = StoreController::GetSprite(GameUtils::GetGameRewardItemSpriteName(*heart));
    txtHeart->SetText(GameUtils::GetTimeString(heart->quantity));
}

void IAPSmallItem::OnClickBuyBtn() {
    if (!iapItemCfg || !btnBuy) return;
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    // Taken from the row's list and not from the config, so merged extras are sold with the pack.
    const GameRewards rewards{.config = listCurrentRewardItem};
    const auto route = Qavi::Tools::RouteSetup::From(btnBuy->node().Position(), 0.5f);
    const Json gift =
        Json({{"detail", productInUse}, {"change_type", "BUY_WHISKS_PACKS"}, {"location", "QUICK_PURCHASE"}});
    const Ref<IAPManager> store = IAPManager::Instance();
    store->BuyProduct(PurchasePack::IAP_Pack, productInUse, rewards, Bind([this, route, rewards, gift] {
                          // The entry has stored the goods in this frame; the box only shows them.
                          const auto close = Bind([this] {
                              if (controller) controller->OnClickBtnClose();
                              if (EmailGiftCodeManager::CanAutoPopupEmail()) EmailGiftCodeManager::OpenPopupEmail();
                          });
                          // If no box is created, nothing will run its claim callback, so close
                          // runs here and the popup still goes away.
                          if (!UIUtils::CreateGiftBoxIAP({.routeSetup = route,
                                                          .gameReward = rewards,
                                                          .onClaimCb = close,
                                                          .addImmediately = false,
                                                          .analyticDatas = gift})) {
                              close();
                          }
                      }),
                      [](PurchaseFailureReason) {}, "QUICK_IAP", true, iapItemCfg->price, {}, gift, {});
    store->analyticData = Json({{"change_type", "QUICK_IAP"},
                                {"price", iapItemCfg->price},
                                {"product_id", productInUse},
                                {"currency", IAPManager::currency}});
}

void IAPSmallItem::OnClickBtnMore() {
    if (controller) controller->OnClickBtnClose();
    UIUtils::OpenStoreTab(MapView::Restaurant(), STORE_TYPE::BUNDLE, {}, true, POPUP_SHOW_TYPE::AUTO_POP);
}

// --- The popup ---

IAPSmallController::Choice IAPSmallController::ChoosePacks(int gemNeed, const std::vector<IAPSmallConfig>& rules,
                                                           const std::vector<IAPItemCfg>& packs) {
    Choice choice;
    // The loop runs on after a match, so the last matching rule wins. A rule whose two check packs
    // are not both found is skipped.
    for (const IAPSmallConfig& rule : rules) {
        const IAPItemCfg* pack1 = RowOf(packs, rule.check_pack1);
        const IAPItemCfg* pack2 = RowOf(packs, rule.check_pack2);
        if (!pack1 || !pack2) continue;
        const int q1 = FirstQuantity(*pack1);
        const int q2 = FirstQuantity(*pack2);
        // With check packs of 100 and 500 gems, type -1 matches a need below 100 and other types
        // match 100 to 499. A need of 500 matches neither.
        const bool matches = rule.type == -1 ? gemNeed < q1 : q1 <= gemNeed && gemNeed < q2;
        if (!matches) continue;
        choice = {rule.show_pack1, rule.show_pack2, rule.more_offer == 1};
    }
    return choice;
}

void IAPSmallController::Init(int gemNeed, int /*mapId*/) {
    const auto& config = *GameConfigManager::Instance();
    const std::vector<IAPItemCfg>& packs = config.tableIAP->datas;
    Choice choice = ChoosePacks(gemNeed, config.tableStoreCommon->iapSmallConfig, packs);
    // A slot stays null when its id is not in the table or the table has fewer than two packs;
    // that row is then set up with an empty config, like the third one.
    std::array<const IAPItemCfg*, 2> shown{};
    if (choice.showPack1 == -1 || choice.showPack2 == -1) {
        // No rule fits: the two largest packs, with their extras.
        choice.merge = true;
        if (packs.size() >= 2) shown = {&packs[packs.size() - 2], &packs.back()};
    } else {
        shown = {RowOf(packs, choice.showPack1), RowOf(packs, choice.showPack2)};
    }
    Log::Info(Format("showPack1 : {} | showPack2 : {}", choice.showPack1, choice.showPack2));
    for (int i = 0; i < 3; ++i) {
        const Ref<IAPSmallItem> row = Instantiate(iapItem, itemRoot)->GetComponent<IAPSmallItem>();
        UIUtils::Reset(row->node());
        row->SetActive(true);
        const IAPItemCfg* pack = i < 2 ? shown[i] : nullptr;
        // With the default step of 0.025 the rows get delays of 0, 0.025 and 0.05.
        row->time_delay_show = time_delay_show_item * static_cast<float>(i);
        row->SetDelayShow();
        if (pack) row->Init(*pack, IAPManager::GetIAPData(pack->productId), nullptr);
        // The third row sells nothing: it only leads to every bundle.
        if (!pack) row->Init(IAPItemCfg{}, {}, nullptr);
        row->InitReward(i < 2 && choice.merge);
        row->UpdateUI();
        row->IsViewMore(i == 2);
        row->InitParent(this);
        // Reads the list InitReward filled above, so it must come after it.
        if (i < 2 && choice.merge) row->SetActiveInfiniteIcon();
    }
    Layout::Rebuild(*itemRoot);
    if (const Ref<UITopbarManager> topBar = UITopbarManager::Instance()) {
        topBar->ShowTopBarCustom(/*showGem=*/true, /*showCoin=*/false, /*showHeart=*/true, /*allBoost=*/false,
                                 /*blockClick=*/true, /*addGem=*/false);
        pushedTopBar = true;
    }
}

void IAPSmallController::OnClickBtnClose() {
    // The rows and a press outside also end here, so a second call must do nothing.
    if (closing) return;
    closing = true;
    Base::OnClickBtnClose();
    // The flag is set only when Init changed the top bar, and the exchange clears it, so the bar
    // is restored at most once.
    if (std::exchange(pushedTopBar, false)) {
        if (const Ref<UITopbarManager> topBar = UITopbarManager::Instance()) topBar->UpdateTopBarState();
    }
}
