/*
 * Builds the map's two popup chains from ordered lists of links and starts them. The order of a
 * list is its priority: a link that opens a window holds back those below it until the step it was
 * given is called. RunChain joins the steps, while CanAutoPopLists and CanAutoPopupByChangeMap
 * differ in their lists and in the test made beforehand.
 */
#include "app/map/map_controller.h"

#include "app/guide/tutorial_map_manager.h"
#include "events/rivals/kitchen_rival_event_manager.h"
#include "shop/ads/tapjoy_controller.h"
#include "shop/dynamic_offers/dynamic_offer_non_purchaser.h"
#include "shop/dynamic_offers/dynamic_offer_purchaser.h"
#include "shop/flavor_pack/flavor_pack_manager.h"
#include "shop/purchases/iap_manager.h"
#include "shop/special_offers/gem_special_offer_manager.h"
#include "shop/special_offers/special_offer_manager_v2.h"
#include "social/guild_quest/guild_quest_popup_logic.h"
#include "social/mail/email_gift_code_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/welcome_back/welcome_back_manager.h"

namespace {

// One place in a chain: a plain function, or a link of the map or of the tutorial.
class Link {
public:
    // Not explicit, so that the lists below can name plain functions and member functions side by
    // side.
    Link(Action (*link)(const Action&)) : build(link) {}
    // The owner's instance is dereferenced when the step is built, not when it runs, so it must
    // exist by the time RunChain is called.
    template <class Owner>
    Link(Action (Owner::*link)(const Action&))
        : build([link](const Action& next) { return (*Owner::Instance().*link)(next); }) {}

    std::function<Action(const Action&)> build;
};

// A link needs the step after it, so the loop goes backwards. For links A, B, C it builds C with
// an empty step, B with C's step and A with B's, then runs A's. All are built before the first
// step runs, so a link must keep its tests inside the step it returns.
void RunChain(const std::vector<Link>& links) {
    Action step;
    for (auto link = links.rbegin(); link != links.rend(); ++link) {
        // A window may close after the map has gone, and the rest of the chain goes with the map.
        step = [map = MapController::Instance(), run = link->build(step)] {
            if (map) run();
        };
    }
    step();
}

}  // namespace

void MapController::CanAutoPopLists() {
    if (!IsAlive()) return;
    Log::Info("CanAutoPopLists");
    // Some places matter. The upgrade suggestion after a loss asks IsPlaySpecialEvent, so it
    // precedes the special event link, which resets that cache. The invite link reads closeNotBuy
    // of the failure pack and follows it.
    RunChain({
        &CanClaimNotificationReward,
        &IAPManager::CanAutoPop,
        &CanAutoPopupServerError,
        &CanAutoBannedPopup,
        &CanAutoPopNavigation,
        &CanOpenPopupUpdateReward,
        &WelcomeBackManager::CanAutoPopup,
        &MapController::CanAutoPopupRewardOpenRest,
        &EmailGiftCodeManager::CanAutoPopupReward,
        &TapjoyController::CanAutoPopup,
        &CanAutoClaimAddStarGift,
        &CanAutoClaimRewardStarGift,
        &CanShowGiftBoxUnlockNextRes,
        &MapController::CanShowGiftBoxUnlockLevelStage,
        &CanAutoPopupNewRewardIAP,
        &CanAutoPopEventPopup,
        &TutorialMapManager::CheckTutBuyHappyHand,
        &TutorialMapManager::CheckTutBuyCombo,
        &TutorialMapManager::CheckTutBuyFlashFry,
        &TutorialMapManager::CheckTutBuyBoostTeflon,
        &TutorialMapManager::CheckTutBuyBoostMoneyMaker,
        &FlavorPackManager::CanAutoPopup,
        &SpecialOfferManagerV2::CanAutoPopup,
        &DynamicOfferNonPurchaser::CanAutoPopup,
        &DynamicOfferPurchaser::CanAutoPopup,
        &MapController::CanAutoPopUpgradeDeliver,
        &CheckHasTutorial,
        &CanAutoPopDailyBonus,
        &CheckHasTutRecommendLevel,
        &CanShowTutPiggyBankFull,
        &MapController::CanAutoPopupUpgradeLoseLogic,
        &CanAutoRecomentLogin,
        &CanAutoPopupRate,
        &CanAutoPopupStarterPackFailure,
        &CanAutoPopupInviteFriend,
        &CanAutoOpenStarterPack,
        &CanAutoPopupStarterPackv2,
        &GemSpecialOfferManager::CanAutoPopup,
        &CanAutoPopupInviteClaim,
        &KitchenRival::EventManager::CanAutoPlayAnimCollect,
        &CanAutoPopupInviteNotice,
        &CanAutoCollectIngreEventCL,
        &CanAutoPopBook,
        &CanAutoPopupSpecialEvent,
        &CanAutoPopupEventEnless,
        &KitchenRival::EventManager::CanAutoPopupRewardEvents,
        &MapController::CanAutoShowRewardEventCT,
        &MapController::CanAutoShowPopupPlayEventCT,
        &GuildQuestPopupLogic::CanAutoPopupRewardTeamQuest,
        &GuildQuestPopupLogic::CanAutoPopupTeamQuestIntro,
        &EmailGiftCodeManager::CanAutoPopupEmailMap,
        &CanAutoPopupWorldTourEvent,
        &CanAutoSocialTeamInvite,
        &CanAutoDailyQuestAlert,
        &CanAutoAlertAchievement,
        &CanAutoPopupShowInterstitial,
        &CanAutoPopupNoAds,
        &CanAutoAnimFinger,
        &MapController::CheckAutoPopupLevelGoalForTutorialBoost,
    });
}

// These links are also in the map-entry chain, but in another order: here CanAutoPopUpgradeDeliver
// precedes CanAutoPopupRewardOpenRest, and the starter pack precedes the gift boxes. If a popup is
// open the run is dropped, not postponed.
void MapController::CanAutoPopupByChangeMap() {
    if (!PopupManager::Instance()->IsNoActivePopup()) return;
    RunChain({
        &MapController::CanAutoPopUpgradeDeliver,
        &MapController::CanAutoPopupRewardOpenRest,
        &CheckHasTutorial,
        &CanAutoOpenStarterPack,
        &CanShowGiftBoxUnlockNextRes,
        &MapController::CanShowGiftBoxUnlockLevelStage,
    });
}
