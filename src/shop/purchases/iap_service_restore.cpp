/*
 * Pays out purchases whose record still says AwaitingGrant, and shows their goods in a gift box on
 * the map. A walk over the records books each one, stores its goods and then lets the store
 * confirm it; the box comes afterwards and only displays what is already granted. What a purchase
 * books beyond its goods comes from a table of makers keyed by kind name, and a maker turns a
 * record into one action for the grant and one for the claim. The walk starts either as a step of
 * a chain of actions or directly when the map is idle, and the direct start also depends on a
 * configurable switch.
 */
#include "shop/purchases/iap_service_restore.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_store.h"
#include "data/currency/data_currency.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "engine/core/fresh_start.h"
#include "events/daily_bonus/daily_bonus_manager.h"
#include "platform/store.h"
#include "server/login/data_login_utils.h"
#include "shop/coin_packs/coin_pack_manager.h"
#include "shop/dynamic_offers/dynamic_offer_non_purchaser.h"
#include "shop/dynamic_offers/dynamic_offer_purchaser.h"
#include "shop/flavor_pack/flavor_pack_manager.h"
#include "shop/piggy_bank/gem_pack_manager.h"
#include "shop/purchases/iap_manager.h"
#include "shop/special_offers/special_offer_manager.h"
#include "shop/special_offers/special_offer_manager_v2.h"
#include "shop/starter_packs/starter_pack_manager.h"
#include "shop/starter_packs/starter_pack_v2_manager.h"
#include "shop/starter_packs/table_failure_pack.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/effects/effect_utils.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/map_view/map_hud_view.h"
#include "ui/popups/popup_manager.h"
#include "ui/reward_flight/route_setup.h"
#include "ui/reward_popup/game_reward_controller.h"
#include "upgrades/offers/ui_upgrade_offer.h"

namespace Velmora::Purchasing {
namespace {

constexpr float kAutoCollectSeconds = 0.6f;

int enableRestore = 1;
std::vector<std::string> onlyUserIds;
const FreshStart::Keep atLaunch{enableRestore, onlyUserIds};

// Accepts a number or its text, so 12 and "12" both give 12. Any other JSON type, or text that
// does not parse, gives no value, and the callers then book nothing for that field.
std::optional<int> IntegerOf(const Json& data, std::string_view name) {
    const Json& value = data[name];
    if (value.IsNumber()) return Strings::TryParseInt(value.Write());
    return value.IsString() ? Strings::TryParseInt(value.AsString()) : std::nullopt;
}

// The map is looked up when the action runs, not when it is made, because a claim can come much
// later than the grant. Without a map there is no button to refresh and nothing happens.
Action Refresh(void (MapHudView::*button)()) {
    return [button] {
        if (const Ref<MapHudView> map = MapHudView::Instance()) ((*map).*button)();
    };
}

ActionForPurchasePack Plain(Action onBuy, Action onClaim = {}) {
    return {std::move(onBuy), std::move(onClaim)};
}

// What each kind books when it is paid late; a window that buys under another kind names its own with "book_as".
std::map<std::string, IAPServiceAlreadyRestored::MakeAction, std::less<>>& Actions() {
    using Record = const PurchaseRecord&;
    // Built on the first call, so a maker registered at any time replaces a default that is
    // already in place. Makers run once for the grant and again for the claim, each time with only
    // one of the two actions used; a maker must therefore only read the record and leave every
    // change to the actions it returns.
    static std::map<std::string, IAPServiceAlreadyRestored::MakeAction, std::less<>> actions = {
        {EnumName(PurchasePack::Piggy_Bank),
         [](Record) {
             return Plain([] {
                 GemPackManager::OnBuy();
                 GemPackManager::Reset();
                 GemPackManager::SetGemPackReactiveTimeIfHasLogic();
             });
         }},
        {EnumName(PurchasePack::Starter_Pack),
         [](Record record) {
             const std::optional<int> restaurant = IntegerOf(record.additional_data, "rest_id");
             const std::optional<int> pack = IntegerOf(record.additional_data, "current_pack");
             // Both ids are needed to name the pack. Without them the pair stays empty, which
             // skips this booking only: the goods were stored before the action is asked for.
             if (!restaurant || !pack) return ActionForPurchasePack{};
             return Plain([id = *restaurant, type = static_cast<STARTERPACK_TYPE>(*pack)] {
                 StarterPackManager::Instance()->OnBuyStarterPack(id, type);
             });
         }},
        {EnumName(PurchasePack::Starter_Pack_New),
         [](Record record) {
             // The booster failure pack: its kind rests from its purchase, and its active period ends.
             const std::optional<int> kind = IntegerOf(record.additional_data, "package_type");
             if (!kind) return ActionForPurchasePack{};
             return Plain([kind = *kind] {
                 StarterPackFailModel row;
                 row.packageType = static_cast<BOOST_TYPE>(kind);
                 StarterPackManager::SetKeyBuyFailPackNew(row);
                 StarterPackManager::ResetCountTimeActive();
             });
         }},
        {EnumName(PurchasePack::Dynamic_Offer_NonPurchaser),
         [](Record) {
             return Plain(&DynamicOfferNonPurchaser::OnBuy, Refresh(&MapHudView::UpdateDynamicOfferButton));
         }},
        {EnumName(PurchasePack::Dynamic_Offer),
         [](Record) {
             return Plain(&DynamicOfferPurchaser::OnBuy, Refresh(&MapHudView::UpdateDynamicOfferPurchaserButton));
         }},
        {EnumName(PurchasePack::Daily_Bonus_Pack1), [](Record) { return Plain(&DailyBonusManager::OnBuy); }},
        {EnumName(PurchasePack::Beginner_Pack),
         [](Record) { return Plain(&FlavorPackManager::OnBuy, Refresh(&MapHudView::UpdateFlavorPackButton)); }},
        {EnumName(PurchasePack::Instance_Delivery), [](Record) { return Plain(&UIUpgradeOffer::OnBuySuccessAction); }},
        {EnumName(PurchasePack::Special_Offer_V2), [](Record) { return Plain(&SpecialOfferManagerV2::OnBuy); }},
        {EnumName(PurchasePack::Special_Offer),
         [](Record) { return Plain(&SpecialOfferManager::OnBuy, Refresh(&MapHudView::UpdateSpecialOfferButton)); }},
        {StarterPackV2Manager::BOOK_AS,
         [](Record record) {
             // The kitchens it upgrades, as the purchase kept them.
             std::vector<int> upgradeRest;
             for (const Json& id : record.additional_data["upgrade_rest"].Items()) {
                 // IntegerOf reads a named field, so each bare array element is wrapped in a small
                 // object first. Elements that are not integers are dropped: [3, "5", null] gives
                 // 3 and 5.
                 if (const std::optional<int> restaurant = IntegerOf(Json({{"v", id}}), "v")) {
                     upgradeRest.push_back(*restaurant);
                 }
             }
             return Plain([upgradeRest] { StarterPackV2Manager::BookPurchase(upgradeRest); },
                          Refresh(&MapHudView::UpdateBtnStarterPackV2));
         }},
        {EnumName(PurchasePack::Coin_Pack),
         [](Record record) {
             // The pack's restaurant, kept with the purchase or with its gift's analytics.
             std::optional<int> restaurant = IntegerOf(record.additional_data, "rest_id");
             if (!restaurant) restaurant = IntegerOf(record.gift_analytic_data, "rest_id");
             if (!restaurant) return ActionForPurchasePack{};
             return Plain([id = *restaurant] { CoinPackManager::OnBuy(id); });
         }},
    };
    return actions;
}

// Books and marks one record granted; its goods, when it has any, are stored in this same frame.
void Grant(PurchaseRecord record, const Json& analytics) {
    // Takes the record by value, as the state changes here while the caller goes on using its own.
    // The confirmation comes last, after the record, the goods and the booking; a record with no
    // transaction id has nothing to confirm.
    IAPServiceAlreadyRestored::AddToTotalMoneySpentAndTracking(record.product_id);
    record.state = PurchaseState::Granted;
    PurchaseRecords::Put(record);
    if (record.HasRewards()) {
        GameUtils::SaveListGameRewardItem(*record.rewards, true, analytics, CURRENCY_CHANGE_TYPE::PURCHASE);
    }
    IAPServiceAlreadyRestored::DoActionOnBuy(record);
    if (!record.transaction_id.empty()) IAPManager::ConfirmWhenStored(record.transaction_id);
}

// Needs a record with rewards, already granted. The callbacks hold copies because they run after
// this function has returned.
void ShowGranted(const PurchaseRecord& record, const Json& analytics, const Action& next) {
    const GameRewards rewards{*record.rewards};
    EffectUtils::CreatGameRewardAutoCollect(kAutoCollectSeconds, {}, [record, rewards, analytics, next] {
        const Ref<GameRewardController> box = UIUtils::CreateGiftBoxIAP({
            .routeSetup = Qavi::Tools::RouteSetup::From({}, 0.5f),
            .gameReward = rewards,
            .onClaimCb =
                [record, next] {
                    IAPServiceAlreadyRestored::DoActionOnClaim(record);
                    next();
                },
            // Granted with the record; the box only shows the goods.
            .addImmediately = false,
            .analyticDatas = analytics,
            .currencyChangeType = CURRENCY_CHANGE_TYPE::PURCHASE,
            .giftBoxType = GiftBoxType::Type1,
        });
        // With no box there will be no claim, so the claim action and the rest of the chain run
        // here; otherwise the chain would stop at this step.
        if (!box) {
            IAPServiceAlreadyRestored::DoActionOnClaim(record);
            next();
        }
    });
}

// Records without goods are granted in passing, and the first one with goods ends the walk. With A
// (no goods), B and C (both with goods) waiting, one walk grants A and B and shows B, while C
// stays AwaitingGrant. `next` runs after B's claim, or at once when no waiting record has goods.
void Walk(const Action& next) {
    for (const PurchaseRecord& record : PurchaseRecords::All()) {
        if (record.state != PurchaseState::AwaitingGrant) continue;
        if (!record.HasRewards()) {
            Grant(record, {});
            continue;
        }
        // Missing or malformed analytics become an empty object so that the restore mark can be
        // set. The same data goes to the grant, the event and the box.
        Json analytics = record.gift_analytic_data.IsObject() ? record.gift_analytic_data : Json::MakeObject();
        analytics["is_restore"] = 1;
        Grant(record, analytics);
        GameAnalyticManager::TrackEvent("IAP_REWARD_FROM_RESTORE", analytics);
        // One box a walk; the next record waits for the next run.
        return ShowGranted(record, analytics, next);
    }
    next();
}

// A missing popup manager counts as busy, since nothing can then be said about open windows. A
// missing reward box counts as idle.
bool MapIsIdle() {
    const Ref<PopupManager> popups = PopupManager::Instance();
    if (!GameUtils::InSceneMap() || !popups || !popups->IsNoActivePopup()) return false;
    if (popups->IsActivePopup(UIConstants::UILoadingScene) || popups->IsActivePopup(UIConstants::UILoadingScene2)) {
        return false;
    }
    const Ref<GameRewardController> box = GameRewardController::Instance();
    return !box || !box->IsActiveInTree();
}

}  // namespace

// Nothing is granted until the chain calls the returned action. The switch is not read here, only
// in RunWhenIdle.
Action IAPServiceRestore::CanAutoPop(const Action& nextAction) {
    return [nextAction] { Walk(nextAction); };
}

void IAPServiceRestore::RunWhenIdle() {
    if (IsEnabled() && MapIsIdle()) Walk({});
}

// A list of user ids overrides the switch in both directions. Configure(0, {" 42 "}) enables user
// 42 and nobody else; with an empty list, only the value 1 enables it. Ids are compared as text,
// so "042" does not match user 42.
bool IAPServiceRestore::IsEnabled() {
    if (onlyUserIds.empty()) return enableRestore == 1;
    return std::ranges::find(onlyUserIds, std::to_string(DataLoginUtils::SyncUserId())) != onlyUserIds.end();
}

void IAPServiceRestore::Configure(int enable, const std::vector<std::string>& userIdsOnly) {
    enableRestore = enable;
    onlyUserIds.clear();
    for (const std::string& id : userIdsOnly) {
        // A blank entry must not be kept: a list of blanks alone would count as non-empty and shut
        // out every user. Trimming is needed because the comparison is exact.
        if (!Strings::IsBlank(id)) onlyUserIds.push_back(Strings::Trim(id));
    }
}

void IAPServiceAlreadyRestored::SetActionForPurchasePack(std::string_view kind, MakeAction makeAction) {
    Actions()[std::string(kind)] = std::move(makeAction);
}

void IAPServiceAlreadyRestored::SetActionForPurchasePack(PurchasePack pack, MakeAction makeAction) {
    SetActionForPurchasePack(EnumName(pack), std::move(makeAction));
}

// A "book_as" string in the record wins over its pack's name. An unknown kind, or one registered
// with an empty maker, yields an empty pair.
ActionForPurchasePack IAPServiceAlreadyRestored::GetActionForPurchasePack(const PurchaseRecord& record) {
    const Json& bookAs = record.additional_data["book_as"];
    const std::string kind = bookAs.IsString() ? bookAs.AsString() : EnumName(record.purchase_pack);
    const auto found = Actions().find(kind);
    return found == Actions().end() || !found->second ? ActionForPurchasePack{} : found->second(record);
}

void IAPServiceAlreadyRestored::DoActionOnBuy(const PurchaseRecord& record) {
    GetActionForPurchasePack(record).onBuyAction();
}

void IAPServiceAlreadyRestored::DoActionOnClaim(const PurchaseRecord& record) {
    GetActionForPurchasePack(record).onClaimAction();
}

// Adds the table's price, not the one the store charged: a pack listed at 4.99 takes a total of 10
// to 14.99 and the count up by one. The first matching row ends the search, so a product listed
// twice counts once. A product that is not listed changes nothing and sends no tracking.
void IAPServiceAlreadyRestored::AddToTotalMoneySpentAndTracking(const std::string& productId) {
    const Ref<GameConfigManager> config = GameConfigManager::Instance();
    if (!config || !config->tableStore) return;
    for (const IAPPack& pack : config->tableStore->iapPackCfg) {
        if (pack.id != productId) continue;
        DataCurrency& currency = *DataManager::GetDataCurrency();
        currency.SetTotalMoneySpent(currency.TotalMoneySpent() + pack.price);
        currency.SetBuyInAppCount(currency.BuyInAppCount() + 1);
        IAPManager::OnTrackingPurchaseFinished();
        return;
    }
}

}  // namespace Velmora::Purchasing
