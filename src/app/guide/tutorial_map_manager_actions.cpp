/*
 * Turns the action words of tutorial steps into callbacks for a tap on the focus, the bubble, the
 * background or the OK button. The first three lookups join shared words with their own into one
 * list, and the first match wins; an empty or unknown word gives a null action. Most callbacks
 * look up their window or controller when they run and do nothing if it is absent, but a few
 * capture it when the step is built. Booster lessons span two taps: the purchase credits back the
 * gems it took and stores the amount in paidBackGems, and the later reward tap shows that amount
 * flying and empties it.
 */
#include "app/guide/tutorial_map_manager.h"
#include "app/map/map_controller.h"
#include "app/map/topbar_map.h"
#include "app/map/world_map_controller.h"
#include "app/map/world_map_ui_controller.h"
#include "data/config/booster_item_cfg.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/config/upgrade_data.h"
#include "data/currency/data_currency.h"
#include "data/currency/data_manager_event.h"
#include "data/hearts/heart_controller.h"
#include "data/rewards/reward_type.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "events/daily_bonus/daily_bonus_controller.h"
#include "events/lollipop/lollipop_manager.h"
#include "events/lollipop/ui_lollipop.h"
#include "events/mini_game/mini_game_controller.h"
#include "events/spin_wheel/spin_button_controller.h"
#include "level/booster_shop/booster_controller.h"
#include "level/boosters/ui_buy_boost_gameplay.h"
#include "level/boosters/using_pre_play_boost.h"
#include "level/continuations/warning_popup_base_controller.h"
#include "level/goal/level_goal_controller.h"
#include "level/play/gameplay_manager.h"
#include "level/results/ui_game_lose.h"
#include "level/tutorial/tutorial_manager.h"
#include "progression/level_select/ui_select_level.h"
#include "progression/navigation/ui_navigation.h"
#include "progression/rules/api_item_map_support.h"
#include "quests/achievements/scroll_achievement.h"
#include "shop/hearts/ui_buy_heart.h"
#include "shop/piggy_bank/gem_pack_btn.h"
#include "shop/store/store_controller.h"
#include "social/teams/btn_social_controller.h"
#include "social/teams/social_controller.h"
#include "social/teams/ui_join_team.h"
#include "ui/effects/effect_utils.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/store_type.h"
#include "ui/facade/ui_utils.h"
#include "ui/guide/get_world_pos.h"
#include "ui/guide/tutorial_model.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_show_type.h"
#include "ui/reward_flight/one_item_reward.h"
#include "ui/reward_flight/route_setup.h"
#include "ui/top_bar/ui_topbar_manager.h"
#include "upgrades/screen/ui_upgrade.h"
#include "upgrades/screen/upgrade_controller.h"
#include "upgrades/screen/upgrade_convert_controller.h"
#include "upgrades/screen/upgrade_detail_controller.h"
#include "world_tour/screens/ui_world_tour.h"

namespace {

constexpr int kFirstRestaurant = 1;
// An item number for UpgradingItem, in the same numbering as the 1 and 2 that the donut fryer and
// the plate use there.
constexpr int kDrinkMachine = 8;
constexpr float kRewardFlySeconds = 0.6f;
// Has to stay longer than kRewardFlySeconds, since the flying icon is destroyed after this delay,
// counted from its creation.
constexpr float kRewardCleanUpSeconds = 3;
constexpr float kRewardBackdropAlpha = 0.4f;
constexpr int kGiftBoxOrder = 20;
constexpr int kContinuationBoosters = 3;
// Both the amount taken and the least that the player must own for anything to be taken.
constexpr int kTeflonTakenBack = 2;

// The tutorial part of the save data. The keys used here, "tut_rate" and "upgr_reminder_infor",
// hold 1 once the thing they name has been done.
DataManagerBase& Flags() {
    return *DataManager::GetDataModel().tutorial;
}

Ref<WorldMapUIController> Hud() {
    return WorldMapUIController::Instance();
}

Ref<LevelGoalController> LevelGoal() {
    return LevelGoalController::Instance();
}

// Gives the popup at this path only if it is active in the scene tree, so a popup that the manager
// still lists but that is not showing counts as absent. Callers must test the result for null.
template <class Window>
Ref<Window> OpenWindow(const char* path) {
    const Ref<UIPopWindows> window = PopupManager::Instance()->GetActiveUIPopup(path);
    return window && window->IsActiveInTree() ? window.As<Window>() : nullptr;
}

// Handed to popups as their closing callback, so that the map goes on with its own chain of popups
// once the tutorial's window is gone. Without a map controller it does nothing.
void RerunMapChain() {
    if (const Ref<MapController> map = MapController::Instance()) map->CanAutoPopLists();
}

// Presses a booster toggle of the level goal popup as the tutorial.
void PressBoosterToggle(Ref<UsingPrePlayBoost> LevelGoalController::* toggle, bool hideBuy = false) {
    // The toggle arrives as a pointer to member rather than as an object, so both the popup and
    // its button are resolved at the moment of the tap. A popup opened after the step was built is
    // therefore found.
    const Ref<LevelGoalController> goal = LevelGoal();
    if (!goal || !((*goal).*toggle)) return;
    const Ref<UsingPrePlayBoost> boost = (*goal).*toggle;
    boost->OnClickBtnUse(true);
    if (hideBuy) boost->ForceHideBuyButton();
}

void PressPlay() {
    if (const Ref<LevelGoalController> goal = LevelGoal()) goal->OnClickBtnPlay();
}

void HideReason(const char* path) {
    if (const auto popup = OpenWindow<WarningPopupBaseController>(path)) popup->DelayHideReson();
}

// The popup is tested first, so a tap that comes when the continuation is not on screen neither
// presses the deal nor grants the three boosters.
void UseContinuation(const char* path, BOOST_TYPE booster) {
    const auto popup = OpenWindow<WarningPopupBaseController>(path);
    if (!popup) return;
    popup->OnWarningPopupButtonPressed_Deal(true);
    DataManager::GetDataCurrency()->AddBooster(booster, kContinuationBoosters,
                                               {{"location", "GAMEPLAY"}, {"change_type", "TUTORIAL"}}, true,
                                               CURRENCY_CHANGE_TYPE::EARNED);
}

// Runs `act` on the live store, or skips it when no store exists. The reference is good for the
// call alone and must not be kept.
void WithStore(const std::function<void(StoreController&)>& act) {
    if (const Ref<StoreController> store = StoreController::Instance()) act(*store);
}

// Counterpart of the "show_shop" word: that one turns the boosters' sale off for the lesson, and
// this one turns it on again when the player is led to the bundles.
void OpenBundleTab() {
    WithStore([](StoreController& store) {
        store.OpenStoreTab(STORE_TYPE::BUNDLE, false);
        store.needCallAutoPopup = true;
        store.EnableSaleOffBoosts();
    });
}

// The upgrade screen comes in two popup variants, and the manager returns whichever is open. If
// neither is, or if the popup's node has no UIUpgrade, the singleton is used, which may itself be
// null.
Ref<UIUpgrade> UpgradeWindow() {
    const Ref<UIPopWindows> window = PopupManager::Instance()->GetUIUpgradeOrUIUpgradeIphoneX();
    if (!window) return UIUpgrade::Instance();
    const Ref<UIUpgrade> upgrade = window->node().GetComponent<UIUpgrade>();
    return upgrade ? upgrade : UIUpgrade::Instance();
}

void WithUpgrade(const std::function<void(UIUpgrade&)>& act) {
    if (const Ref<UIUpgrade> upgrade = UpgradeWindow()) act(*upgrade);
}

// A child that carries a marker of its own name, for the steps that follow to point at.
void AddMarker(const std::string& name, Ref<Node> parent, Vec2 at) {
    if (!parent) return;
    const Ref<Node> child = UIUtils::CreateChildObject(name, parent, at);
    child->GetOrAddComponent<GetWorldPos>()->ConfigureName = name;
}

// Runs on the upgrade window opened from the level goal popup. It puts the recommended ingredient
// in focus and plants markers on its picture and its upgrade button, which later steps use as
// targets.
void PrepareUpgradeReminder(Ref<UIPopWindows> window) {
    const Ref<UIUpgrade> upgrade = window ? window->node().GetComponent<UIUpgrade>() : UIUpgrade::Instance();
    if (!upgrade) return;
    const int item = upgrade->GetRecommendItemByTab(UpgradeTab::Ingredient);
    // -1 means that the tab has nothing to recommend. No markers are then made, but the closing
    // callback below is still set, so the reminder counts as shown all the same.
    if (item != -1) {
        upgrade->FocusOnItemAndForceRecommendedItem(item);
        // These names are lookup keys, so their spelling has to stay identical to the one that the
        // steps use.
        AddMarker("upgrade_recommeded_item", upgrade->ItemImage(item), {0, -30});
        AddMarker("upgrade_recommeded_item_btn_upgrade", upgrade->ItemUpgradeButton(item), {});
    }
    // Written on closing, so that leaving the window without upgrading also ends the reminder. The
    // "upgrade_recommeded_item" word writes the same flag straight after the upgrade.
    upgrade->closeCallBack = [] { Flags().SetInt("upgr_reminder_infor", 1); };
}

// Opens the list of restaurants, marked for the tutorial's steps; `onLoaded` and `onShown` see the list.
void OpenNavigation(Callback<Ref<UINavigation>> onLoaded, Callback<Ref<UINavigation>> onShown = {}) {
    // The two callbacks below are stored separately, so they share the list through this holder:
    // the first fills it and the second reads it. It stays null if the window is not a
    // UINavigation, and then neither onLoaded nor onShown is called.
    const auto list = std::make_shared<Ref<UINavigation>>();
    PopupManager::Instance()->OpenPopupWindows(
        UIConstants::UINavigation,
        [list, onLoaded](Ref<UIPopWindows> window) {
            *list = window.As<UINavigation>();
            if (*list && onLoaded) onLoaded(*list);
        },
        {},
        [list, onShown] {
            if (*list && onShown) onShown(*list);
        });
}

// The restaurant comes from the open level selection. When that screen is absent, only the gift
// boxes are cleared and no key is set.
void ClaimLastStageGiftForList() {
    UIUtils::ClearAllGiftBox();
    if (const Ref<UISelectLevel> levels = UISelectLevel::Instance()) {
        APIItemMapSupport::SetKeyClaimGiftUnlockRest(levels->idCurrentRest);
    }
}

// Brings the list to a restaurant and starts its download by one of two routes. With
// highlightThird the download follows the key animation; without it, the download waits until the
// window is shown. The two conditions exclude each other, so one opening requests one download.
void OpenNavigationAt(int index, bool highlightThird) {
    ClaimLastStageGiftForList();
    // A last chest's claim may have opened the list already and started the unlocking there; a second list would
    // download the restaurant again and take the guide's next tap.
    if (const Ref<UINavigation> open = UINavigation::Instance()) {
        open->ScrollToIndex(index, false);
        open->AddFocusToItem(index);
        return;
    }
    OpenNavigation(
        [index, highlightThird](Ref<UINavigation> list) {
            list->ScrollToIndex(index, false);
            list->AddFocusToItem(index);
            if (!highlightThird) return;
            list->ForceHightLightItem(6);
            // The download is chained to the end of the animation, and the list is tested again
            // there because time has passed since it was loaded.
            list->PlayAnimKeyUnLockRest([list, index] {
                if (list) list->Download(index, true);
            });
        },
        [index, highlightThird](Ref<UINavigation> list) {
            // Skipped on the highlighted route, where the animation's callback already asks for
            // the download.
            if (!highlightThird) list->Download(index, true);
        });
}

void OpenUpgradeFromLevelGoal() {
    if (const Ref<LevelGoalController> goal = LevelGoal()) goal->OnClickButtonUpgrade(&PrepareUpgradeReminder);
}

// The focus passes false and always presses. The background passes true, so a tap beside the focus
// counts only while the lose screen is showing its upgrade bubble.
void PressLoseUpgrade(bool onlyWithBubble) {
    const Ref<UIGameLose> lose = UIGameLose::Instance();
    // The bubble object is optional: a screen without one is treated as having its bubble hidden.
    if (!lose || (onlyWithBubble && !(lose->objBubbleTutUpgrade && lose->objBubbleTutUpgrade->IsActiveSelf()))) return;
    lose->OnClickBtnUpgrade();
}

void OpenPiggyBank() {
    const Ref<GemPackBtn> piggy = GemPackBtn::Instance();
    if (!piggy) return Log::Error("gempackbtn not instance");
    piggy->OnClickGemPackBtn(&RerunMapChain);
}

// onHide goes in the manager's last callback slot. "open_buyheart" uses it to resume the map
// chain, while the detour from OpenLevelGoal passes an empty one.
void OpenBuyHeart(Action onHide) {
    PopupManager::Instance()->OpenPopupWindows(
        UIConstants::UIBuyHeart,
        [](Ref<UIPopWindows> window) {
            if (const auto hearts = window.As<UIBuyHeart>()) {
                hearts->SetPopupShowType(POPUP_SHOW_TYPE::CLICK_OPEN);
                hearts->InitData();
            }
        },
        {}, {}, std::move(onHide));
}

// Without hearts the player is offered some in the place of the level.
void OpenLevelGoal(int restId, int level, int tier, Action onHide) {
    // onHide belongs to the level popup alone. On the branch without hearts the heart window opens
    // with no closing callback, so onHide is not called.
    HeartController::IsHasHeartOrInfinityHeart(
        [restId, level, tier, onHide] {
            if (const auto hud = Hud()) hud->OnClickBtnLevel(restId, level, tier, onHide);
        },
        [] { OpenBuyHeart({}); });
}

void OpenJoinTeam() {
    PopupManager::Open(UIConstants::UIJoinTeam);
}

void PressSocial(bool showList) {
    const Ref<WorldMapUIController> hud = Hud();
    if (hud && hud->btnSocialController) hud->btnSocialController->OnClickBtnSocial(showList);
}

// The join window is looked up after the press, so one that the press itself has opened is closed
// too.
void JoinTeam() {
    PressSocial(false);
    if (const Ref<UIJoinTeam> join = UIJoinTeam::Instance()) join->OnClosed();
}

// Without a social controller the tap is ignored silently; without a connection the player gets
// the notice in place of the friends window.
void OpenFriends() {
    if (!SocialController::Instance()) return;
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    PopupManager::Open(UIConstants::UISocialFriend);
}

void CheckShowButtonRate() {
    if (const Ref<WorldMapUIController> hud = Hud()) hud->CheckShowButtonRate();
}

// All or nothing: a player with 1 keeps it, one with 2 ends at 0, and one with 5 ends at 3. The
// test keeps the count from going below zero.
void TakeBackTeflon() {
    DataCurrency& currency = *DataManager::GetDataCurrency();
    if (currency.TeflonBooster() < kTeflonTakenBack) return;
    currency.MinusBooster(BOOST_TYPE::TEFLON, kTeflonTakenBack, {{"change_type", "TUTORIAL_NEW"}});
}

// The gift is credited now, in the frame that also marks its lesson, and the box only shows it: a kill while the box
// is open loses nothing.
void OpenTutorialRewardBox(const GameRewards& reward, const char* changeType, Action onClaim) {
    const Ref<TutorialMapManager> guide = TutorialMapManager::Instance();
    const Json analytics({{"change_type", changeType}, {"location", "MAP"}});
    GameUtils::SaveGameRewards(reward, false, analytics, CURRENCY_CHANGE_TYPE::EARNED);
    UIUtils::CreateGiftBox({.routeSetup = Qavi::Tools::RouteSetup::From(guide->node().Position(), 0.5f),
                            .gameReward = reward,
                            .onClaimCb = std::move(onClaim),
                            .topLayerOrder = true,
                            .orderInLayer = kGiftBoxOrder,
                            .addImmediately = false,
                            .analyticDatas = analytics});
}

using Entry = std::pair<std::string_view, Action>;
using Vocabulary = std::vector<Entry>;

// Takes the first entry with this word, so in a joined list the earlier group wins over a later
// duplicate. Null comes back for an unknown word, and also for a known word whose action was left
// empty, as "claim_lollipop" is when its window is not open.
Action Lookup(const Vocabulary& words, const std::string& name) {
    for (const auto& [word, action] : words) {
        if (word == name) return action;
    }
    return nullptr;
}

// Ends the running tutorial, then acts: the tutorial is the one running when the step was built.
Action FinishingTutorial(Action act) {
    const Ref<TutorialMapManager> self = TutorialMapManager::Instance();
    return [self, act] {
        // _currentTut is read when the action runs, and before act(), which may move the tutorial
        // on.
        TutorialMapManager::SetFinishTutorial(self->_currentTut);
        act();
    };
}

// Finishes the running tutorial after a press that it asks for.
Action FinishingCurrentTutorial() {
    const Ref<TutorialMapManager> self = TutorialMapManager::Instance();
    return [self] { TutorialMapManager::SetFinishTutorial(self->_currentTut); };
}

// Both actions must be set, since they are called without a test.
Action Sequence(Action first, Action second) {
    return [first = std::move(first), second = std::move(second)] {
        first();
        second();
    };
}

// Ends the current tutorial, whichever it is by then, then acts.
Action EndingCurrentTutorial(Action act) {
    // Unlike FinishingTutorial, this leaves it to the manager to pick the tutorial to end, through
    // SetFinishCurrentTut.
    const Ref<TutorialMapManager> self = TutorialMapManager::Instance();
    return [self, act] {
        self->SetFinishCurrentTut();
        act();
    };
}

// Words that mean the same whichever tap runs them.
Vocabulary SharedWords() {
    return {
        {"click_lollipop",
         [] {
             if (const Ref<LollipopManager> lollipop = LollipopManager::Instance()) lollipop->OnClickButtonLollipop();
         }},
        {"open_buyheart", [] { OpenBuyHeart(&RerunMapChain); }},
        {"click_noburn", [] { PressBoosterToggle(&LevelGoalController::boostNoBurn); }},
        {"active_money_maker", [] { PressBoosterToggle(&LevelGoalController::boostDoubCoin); }},
        {"click_flash_fry", [] { PressBoosterToggle(&LevelGoalController::boostTime); }},
        {"open_nmt_panel", [] { HideReason(UIConstants::UINeedMoreTime); }},
        {"open_nmc_panel", [] { HideReason(UIConstants::UINeedMoreCustomer); }},
        {"open_nsc_panel", [] { HideReason(UIConstants::UINeedSecondChance); }},
        {"world_tour_btn_play",
         [] {
             if (const Ref<UIWorldTour> tour = UIWorldTour::Instance()) tour->ClickChooseRest1();
         }},
        {"hide_tut_dailybonus",
         [] {
             if (const Ref<DailyBonusController> bonus = DailyBonusController::Instance()) bonus->HideCircleTut();
         }},
    };
}

// The words of the bubble and of the background that the focus lacks.
Vocabulary TapWords() {
    const Ref<TutorialMapManager> self = TutorialMapManager::Instance();
    // The purchase has its own words, the "buy_boost_" ones of the focus. These end the step and
    // then show the gems coming back; no gems are added by this tap.
    const auto rewardForBuy = [](BOOST_TYPE type) {
        return FinishingTutorial([type] { TutorialMapManager::RewardForBuyBoost(type); });
    };
    Vocabulary words = SharedWords();
    const Vocabulary more{
        {"click_later", &CheckShowButtonRate},
        {"click_combo", [] { PressBoosterToggle(&LevelGoalController::boostCombo); }},
        {"finish_tut", EndingCurrentTutorial(&RerunMapChain)},
        {"add_coin_fail",
         [] {
             OpenTutorialRewardBox(GameConfigManager::Instance()->tableGlobal->reward_tut_fail, "FINISH_TUTORIAL_LOSE",
                                   {});
         }},
        {"add_coin_rate",
         [self] {
             // The rate window may have paid it already: the reward goes once, with the flag that says so.
             if (Flags().GetInt("tut_rate") == 1) return;
             // The next step is started by claiming the box, not by this tap, so the tutorial
             // waits while the box is open.
             OpenTutorialRewardBox(GameConfigManager::Instance()->tableGlobal->reward_tut_rate, "RATE",
                                   [self] { self->ActiveTutorial(); });
             Flags().SetInt("tut_rate", 1);
         }},
        {"reward_gem_for_buy_boost_money_maker", rewardForBuy(BOOST_TYPE::MONEY_MAKER)},
        {"reward_gem_for_buy_boost_teflon", rewardForBuy(BOOST_TYPE::TEFLON)},
        {"reward_gem_for_buy_boost_flash_fry", rewardForBuy(BOOST_TYPE::FLASH_FRY)},
        {"reward_gem_for_buy_boost_combo", rewardForBuy(BOOST_TYPE::COMBO)},
        {"reward_gem_for_buy_boost_happy_hand", rewardForBuy(BOOST_TYPE::HAPPY_HAND)},
        {"speed_up_item",
         [] {
             const auto screen = PopupManager::Instance()->GetUIUpgradeOrUIUpgradeIphoneX().As<UpgradeController>();
             if (screen && screen->upgradeDetailController) screen->upgradeDetailController->OnClickBtnSpeedUp();
         }},
    };
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

// An upgrade takes two taps with the same item number: first with confirm false, to scroll to the
// item and start, then with confirm true, to accept it.
Action UpgradingItem(int item, bool confirm) {
    return [item, confirm] {
        WithUpgrade([&](UIUpgrade& upgrade) {
            confirm ? upgrade.UpgradeConfirmItem(item) : upgrade.ScrollToItemAndUpgrade(item);
        });
    };
}

// The lesson is done, and the gems that its purchase took are paid back, in the frame of the purchase: a game closed
// before the step that shows them coming back loses nothing. A purchase that took nothing, as the shop's refusal of a
// player short of gems, pays nothing back. A row that the lesson makes free is pressed before the lesson is marked
// done, which would end the free offer.
Action BuyingBooster(BOOST_TYPE type) {
    const Ref<TutorialMapManager> self = TutorialMapManager::Instance();
    return [self, type] {
        // Kept in a local because both orders below depend on it, and the purchase or the marking
        // in between could change the answer.
        const bool free = TutorialMapView::IsBoostFreeForTutorial(type);
        if (!free) TutorialMapManager::SetFinishTutorial(self->_currentTut);
        // Measures the price actually paid instead of reading it from a table. With 50 gems before
        // and 20 after, 30 are paid back and the player is at 50 again; if the shop refuses, 50 -
        // 50 = 0 and nothing is added.
        const int before = DataManager::GetDataCurrency()->Gems();
        WithStore([type](StoreController& store) { store.BuyBoostTutorial(type); });
        if (free) {
            TutorialMapManager::SetFinishTutorial(self->_currentTut);
            // The row shows its price again.
            WithStore([](StoreController& store) {
                if (store.boosterController) store.boosterController->UpdateSalesBooster();
            });
        }
        TutorialMapManager::PayBackForBuyBoost(type, before - DataManager::GetDataCurrency()->Gems());
    };
}

// The focus on the map, its HUD and the teams.
Vocabulary MapFocusWords() {
    // Bound when the step is built: a lollipop window that opens later is not pressed.
    const Ref<UILollipop> lollipopWindow = UILollipop::Instance();
    return {
        {"upgrade_map",
         [] {
             if (const auto hud = Hud()) hud->OnClickButtonUpgrade();
         }},
        {"open_happiness",
         [] {
             if (const auto hud = Hud()) hud->OnClickButtonHappiness();
         }},
        {"open_achi",
         [] {
             if (const auto hud = Hud()) hud->OnClickButtonAchievement();
         }},
        {"click_achi", [] { PopupManager::Open(UIConstants::UIDailyQuest, {}, &RerunMapChain); }},
        {"click_next_rest",
         [] {
             if (const auto pager = WorldMapController::Instance()) pager->ScrollNextWorldMap();
         }},
        {"claim_lollipop", lollipopWindow ? Action([lollipopWindow] {
             if (lollipopWindow) lollipopWindow->OnClickButtonCollect(true, -1);
         })
                                          : Action()},
        {"show_spin_noti",
         [] {
             if (const auto spin = SpinButtonController::Instance()) spin->ShowIconNoti();
         }},
        {"hide_spin_noti",
         [] {
             if (const auto spin = SpinButtonController::Instance()) spin->HideIconNoti();
         }},
        {"open_piggy", &OpenPiggyBank},
        // The tap only goes on with the tutorial.
        {"auto_pop_list", [] {}},
        {"click_drink_machine", [] {}},
        {"click_donut_fryer", [] {}},
        {"click_plate", [] {}},
        // Teams.
        {"click_social", &OpenJoinTeam},
        {"click_jointeam", &JoinTeam},
        {"click_btnFriend", &OpenFriends},
    };
}

// The focus on level selection and the level goal popup.
Vocabulary LevelFocusWords() {
    return {
        {"tap_select_level", &TutorialMapManager::ClickButtonPlayMap},
        {"open_lv8", &TutorialMapManager::Open7Stage2},
        {"open_recommend_level", &TutorialMapManager::OpenRecommendLevel},
        {"play_level8", &TutorialMapManager::PlayLv8},
        {"play_recommend_level", &TutorialMapManager::PlayRecommendLevel},
        {"play_level", &PressPlay},
        {"play_level_add_double_coin", &PressPlay},
        {"play_level_check_minus_no_burnt",
         [] {
             PressPlay();
             TakeBackTeflon();
         }},
        {"easy_btn",
         [] {
             if (const auto levels = UISelectLevel::Instance()) levels->OnClickBtnNextLevel();
         }},
        {"unlock_rest", FinishingTutorial([] {
             if (const auto levels = UISelectLevel::Instance()) levels->OnClickBtnUnlock();
         })},
        {"unlock_minigame", FinishingTutorial([] {
             if (const auto levels = UISelectLevel::Instance()) levels->CheckClaimLastStage();
         })},
        {"click_ballCenter", FinishingTutorial([] {
             if (const auto game = MiniGameController::Instance()) game->FinishTutorialMini();
         })},
        {"click_combo", [] { PressBoosterToggle(&LevelGoalController::boostCombo, true); }},
        {"click_happy_hand", [] { PressBoosterToggle(&LevelGoalController::boostHappyHand, true); }},
        {"open_upgrade_from_level_goal",
         [] {
             if (const auto goal = LevelGoal()) goal->OnClickButtonUpgrade();
         }},
        {"open_upgrade_reminder", &OpenUpgradeFromLevelGoal},
    };
}

// The focus in the list of restaurants.
Vocabulary NavigationFocusWords() {
    return {
        {"open_navigation", [] { OpenNavigationAt(2, false); }},
        {"open_navigation3", [] { OpenNavigationAt(3, true); }},
        {"open_navi_download_rest2",
         [] {
             OpenNavigation([](Ref<UINavigation> list) {
                 list->AddFocusToItem(2);
                 list->ForceHightLightItem(4);
                 list->PlayAnimKeyUnLockRest({});
             });
         }},
        {"click_btn_navi", EndingCurrentTutorial([] {
             if (const auto list = UINavigation::Instance()) list->ClickTutDownloadRest();
         })},
        {"open_rest2", EndingCurrentTutorial([] {
             if (const auto list = UINavigation::Instance()) list->OpenToMapRestIndex(2);
         })},
    };
}

// The focus on the kitchen upgrades.
Vocabulary UpgradeFocusWords() {
    return {
        {"upgrade_donut_fryer", UpgradingItem(1, false)},
        {"upgrade_donut_fryer_confirm", Sequence(UpgradingItem(1, true), FinishingCurrentTutorial())},
        {"upgrade_plate", UpgradingItem(2, false)},
        {"upgrade_plate_confirm", UpgradingItem(2, true)},
        {"upgrade_drink_machine", UpgradingItem(kDrinkMachine, false)},
        {"click_convert",
         [] {
             const auto convert = UpgradeConvertController::Instance();
             if (convert && convert->callBack) convert->callBack();
         }},
        {"upgrade_recommeded_item",
         [] {
             WithUpgrade([](UIUpgrade& upgrade) {
                 upgrade.UpgradeRecommendedItem();
                 Flags().SetInt("upgr_reminder_infor", 1);
             });
         }},
        {"speed_up_item", [] { WithUpgrade([](UIUpgrade& upgrade) { upgrade.SpeedUpFreeCurrentItem(); }); }},
        {"open_upgrade_reminder_machine",
         [] {
             UIUtils::OpenUpgrade(
                 kFirstRestaurant,
                 [] {
                     // The pending action is taken out before it is called. It therefore runs at
                     // most once, and an action that sets a new nextStepAction while running does
                     // not have it wiped afterwards.
                     if (const Action next = std::exchange(TutorialMapManager::nextStepAction, nullptr)) next();
                 },
                 UpgradeTab::Machine, false, {}, POPUP_SHOW_TYPE::CLICK_OPEN, -1, -1);
         }},
        {"open_upgrade_game_lose_ingr", [] { PressLoseUpgrade(false); }},
        {"open_upgrade_game_lose_machine", [] { PressLoseUpgrade(false); }},
    };
}

// The focus in the store, on the booster purchases and on what a level sells.
Vocabulary StoreFocusWords() {
    return {
        {"show_shop",
         [] {
             UIUtils::OpenStoreTab(Gameplay::GameplayManager::CurrentRestaurant, STORE_TYPE::BOOSTER, {}, false,
                                   POPUP_SHOW_TYPE::AUTO_POP);
             WithStore([](StoreController& store) {
                 // Set after the tab is opened, since it is a field of the store that must exist
                 // for WithStore to act at all.
                 store.needCallAutoPopup = true;
                 store.DisableSaleOffBoosts();
             });
         }},
        {"tab_bundle", &OpenBundleTab},
        {"buy_boost_double", BuyingBooster(BOOST_TYPE::MONEY_MAKER)},
        {"buy_boost_teflon", BuyingBooster(BOOST_TYPE::TEFLON)},
        {"buy_boost_flash", BuyingBooster(BOOST_TYPE::FLASH_FRY)},
        {"buy_boost_combo", BuyingBooster(BOOST_TYPE::COMBO)},
        {"buy_boost_happy_hand", BuyingBooster(BOOST_TYPE::HAPPY_HAND)},
        {"use_boost",
         [] {
             if (const auto popup = OpenWindow<UIBuyBoostGameplay>(UIConstants::UIBuyBoosterGameplay)) {
                 popup->OnClickBtnUseTut();
             }
         }},
        // The continuations that a level sells.
        {"use_nmt_boost", [] { UseContinuation(UIConstants::UINeedMoreTime, BOOST_TYPE::NMT); }},
        {"use_nmc_boost", [] { UseContinuation(UIConstants::UINeedMoreCustomer, BOOST_TYPE::NMC); }},
        {"use_nsc_boost", [] { UseContinuation(UIConstants::UINeedSecondChance, BOOST_TYPE::NSC); }},
    };
}

// The focus on the daily bonus and the achievements.
Vocabulary BonusFocusWords() {
    return {
        {"claim_daily_bonus",
         [] {
             if (const auto bonus = DailyBonusController::Instance()) bonus->OnClickBtnClaim();
         }},
        {"click_buyiap_dailybonus",
         [] {
             if (const auto bonus = DailyBonusController::Instance()) bonus->OnClickBtnBuyIAP1();
         }},
        {"claim_achi", Sequence(
                           [] {
                               if (const auto list = ScrollAchievement::Instance()) list->ClickClaimItemTut();
                           },
                           FinishingCurrentTutorial())},
    };
}

}  // namespace

// Builds all the groups to find one word, so the captures inside them, such as the lollipop
// window, are taken at this call. Call it when the step is set up, and not earlier to keep the
// result.
Action TutorialMapManager::GetActionFocus(const std::string& name) {
    if (name.empty()) return nullptr;
    Vocabulary words = SharedWords();
    for (const Vocabulary& group : {MapFocusWords(), LevelFocusWords(), NavigationFocusWords(), UpgradeFocusWords(),
                                    StoreFocusWords(), BonusFocusWords()}) {
        words.insert(words.end(), group.begin(), group.end());
    }
    return Lookup(words, name);
}

// The bubble's own words come after the common tap words. "click_social" differs by the place
// tapped: the bubble presses the social button and asks for the list, whereas the focus and the
// background open the join window directly.
Action TutorialMapManager::GetActionBubble(const std::string& name) {
    if (name.empty()) return nullptr;
    Vocabulary words = TapWords();
    const Vocabulary bubbleOnly{
        {"click_social", [] { PressSocial(true); }},
        {"click_jointeam",
         [] {
             Log::Error("click_jointeam");
             JoinTeam();
         }},
        {"click_btnFriend", &OpenFriends},
        {"tab_bundle", &OpenBundleTab},
    };
    words.insert(words.end(), bubbleOnly.begin(), bubbleOnly.end());
    return Lookup(words, name);
}

// Holds the common tap words plus those that make sense for a tap anywhere on the screen, such as
// claiming the daily bonus or following the lose screen's bubble.
Action TutorialMapManager::GetActionBackground(const std::string& name) {
    if (name.empty()) return nullptr;
    Vocabulary words = TapWords();
    const Vocabulary backgroundOnly{
        {"click_social", &OpenJoinTeam},
        {"bg_game_lose_ingr", [] { PressLoseUpgrade(true); }},
        {"claim_daily_bonus",
         [] {
             if (const auto bonus = DailyBonusController::Instance()) bonus->OnClickBtnClaim();
         }},
    };
    words.insert(words.end(), backgroundOnly.begin(), backgroundOnly.end());
    return Lookup(words, name);
}

// Knows two words; any other, the empty one included, gives null. Both are joined with
// ActiveTutorial, so the OK button performs its action and moves the tutorial on.
Action TutorialMapManager::GetActionBtnOke(const std::string& name) {
    const Action next = Bind([this] { ActiveTutorial(); });
    if (name == "show_rate") {
        return Then(
            [] {
                if (const auto hud = Hud()) hud->OnClickButtonRate(false);
            },
            next);
    }
    if (name == "click_later") {
        // Captured while the step is being built and tested again at the tap, unlike "show_rate",
        // which looks the HUD up when it runs.
        const Ref<WorldMapUIController> hud = Hud();
        return Then(
            [hud] {
                if (hud) hud->CheckShowButtonRate();
            },
            next);
    }
    return nullptr;
}

// --- Opening and playing the tutorial's levels ---

void TutorialMapManager::ClickButtonPlayMap() {
    OpenLevelGoal(kFirstRestaurant, 2, 1, {});
}

// Reached by the word "open_lv8"; the popup it asks for is level 7 at tier 2 in the first
// restaurant.
void TutorialMapManager::Open7Stage2() {
    OpenLevelGoal(kFirstRestaurant, 7, 2, &RerunMapChain);
}

void TutorialMapManager::OpenRecommendLevel() {
    // The recommendation is chosen beforehand and cached. While the cache is empty the tap does
    // nothing, and opening the level does not clear it.
    const std::optional<LevelConfigure>& level = APIItemMapSupport::cacheLevelRecommendTut;
    if (!level) return;
    OpenLevelGoal(kFirstRestaurant, level->NumLevel, level->Class, &RerunMapChain);
}

// Starts whatever level the open goal popup shows, so an earlier step has to have opened the right
// one. PlayRecommendLevel works the same way, and with no popup open both do nothing.
void TutorialMapManager::PlayLv8() {
    PressPlay();
}

void TutorialMapManager::PlayRecommendLevel() {
    PressPlay();
}

// Credits the gems at once and leaves the amount in paidBackGems for RewardForBuyBoost to show. A
// negative difference, from a balance that rose during the purchase, is clamped to 0.
void TutorialMapManager::PayBackForBuyBoost(BOOST_TYPE type, int taken) {
    paidBackGems = std::max(taken, 0);
    // The zero stays stored on purpose: it tells the reward step that a purchase happened and cost
    // nothing, which differs from having no record at all.
    if (*paidBackGems == 0) return;
    const std::string name(EnumName(type));
    DataManager::GetDataCurrency()->AddGem(
        *paidBackGems, {{"change_type", "REWARD_BUY_BOOST"}, {"detail", name}, {"boost_type", name}}, false);
}

// Only shows the gems coming back; the balance was changed by PayBackForBuyBoost.
void TutorialMapManager::RewardForBuyBoost(BOOST_TYPE type) {
    const BoosterItemCfg* row = BoosterRow(type);
    // A recorded amount is used even if it is 0. With no record the booster's costX3 stands in as
    // the number to show, and a booster without a row gives 0, which ends the method below.
    const int gems = paidBackGems.value_or(row ? row->costX3 : 0);
    // Emptied before the early return, so an amount from one purchase cannot be shown again for
    // the next.
    paidBackGems.reset();
    // A purchase that took no gems has none coming back.
    if (gems <= 0) return;
    // From here on the top bar is forced to show gems, so each way out has to call
    // UpdateTopBarState to restore it: both early returns and the landing callback do.
    UITopbarManager::Instance()->ShowTopBarGem();

    const Ref<TopbarMap> topbar = TopbarMap::Instance();
    // The gem icon of the map's top bar is the target of the flight, so without that bar there is
    // nothing to fly to.
    if (!topbar) return UITopbarManager::Instance()->UpdateTopBarState();
    const GameRewardItem item{.type = REWARD_TYPE::GEM, .quantity = gems, .icon = "Gem"};
    const Ref<OneItemReward> flying = EffectUtils::CreatOneItemCollect(
        Gameplay::TutorialManager::GetBubblePosition(), topbar->iconGem->node(), item, kRewardFlySeconds, {},
        [topbar] {
            if (topbar) topbar->ZoomGemTopbar();
            // Raised when the icon lands, with an amount of 0, because this method has added
            // nothing to the balance.
            DataManagerEvent::RaiseCurrencyEvents(DATA_CURRENCY::GEMS, 0);
            UITopbarManager::Instance()->UpdateTopBarState();
        },
        false, true, false, false);
    if (!flying) return UITopbarManager::Instance()->UpdateTopBarState();
    flying->SetAlphaBlur(kRewardBackdropAlpha);
    // Counted from the start of the flight: with 3 seconds against 0.6, the node goes about 2.4
    // seconds after landing. The test covers a node that is already gone by then.
    Tween::Delay(kRewardCleanUpSeconds, [flying] {
        if (flying) Destroy(flying->node());
    }).SetRealTime();
}
