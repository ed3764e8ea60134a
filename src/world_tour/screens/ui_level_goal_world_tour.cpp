/*
 * Shows the goal, conditions, tier and one recommended booster of the chosen tour level, and
 * starts that level. SetData fills the window from a row and from WorldTourManager's current
 * restaurant, level and tier, so that choice must be in place first. Play marks the run as a tour
 * run and loads the restaurant's sounds; success goes on to LeaveMap, failure takes the mark back
 * and lets the player try again. LeaveMap hands the boosters to GameplayManager, clears the map's
 * interface and enters the level.
 */
#include "world_tour/screens/ui_level_goal_world_tour.h"

#include "content/bundles/asset_bundle_loader.h"
#include "content/bundles/resource_manager.h"
#include "data/rules/game_utils.h"
#include "foundation/events/event_manager.h"
#include "level/boosters/boost_recommend_logic.h"
#include "level/boosters/info_boost_controll.h"
#include "level/boosters/using_pre_play_boost.h"
#include "level/play/gameplay_manager.h"
#include "level/restaurant_loader/load_restaurant_manager.h"
#include "progression/level_select/ui_select_level.h"
#include "progression/rules/api_level_support.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"
#include "ui/top_bar/ui_topbar_manager.h"
#include "upgrades/rules/upgrade_utils.h"
#include "upgrades/screen/upgrade_controller.h"
#include "world_tour/screens/world_tour_child_item.h"
#include "world_tour/tour/world_tour_manager.h"

using Gameplay::GameplayManager;

COMPONENT_FIELDS(UILevelGoalWorldTour, txtCoinGoal, txtRushHourGoal, txtLike, txtDish, txtCustomer, imgCoin,
                 imgRushHour, imgNoTrash, imgNoCusLeave, imgNoBurnt, imgLike, imgDish, imgCustomer, goalRect,
                 conditionRect, txtNameRestaurant, itemStarLevels, imgStarProgress, recomentPan, recomentX2,
                 recomentTime, btnPlay, btnUpgrade, btnNoteBoost, redUpgradeNote, Optional(lightUpgradeAnim));

void UILevelGoalWorldTour::OnEnable() {
    Base::OnEnable();
    // The first window enabled keeps the place; a second one does not take it over.
    if (!instance) instance = this;
    // Reopens Play, which stays blocked after a successful start.
    isReadBundleSound = false;
}

void UILevelGoalWorldTour::Start() {
    Base::Start();
    // The red point depends on what can be upgraded, so it is worked out again whenever an upgrade
    // is reported.
    EventManager::onUpgradeItem.Add(this, &UILevelGoalWorldTour::UpdateUpgradeRedPoint);
}

void UILevelGoalWorldTour::OnDestroy() {
    HideAllMsgBox();
    // Only the window that holds the place gives it up, so destroying another copy does not clear
    // a live reference.
    if (instance.Get() == this) instance = nullptr;
    Base::OnDestroy();
}

void UILevelGoalWorldTour::InitBtnEvents() {
    // Play has its own sound; the others have none.
    const auto wire = [this](const Ref<Button>& button, void (UILevelGoalWorldTour::*handler)()) {
        // Removing first keeps one handler for each button however often the events are set up.
        button->onClick.RemoveAll(this);
        button->onClick.Add(this, handler);
    };
    wire(btnPlay, &UILevelGoalWorldTour::OnClickBtnPlay);
    wire(btnUpgrade, &UILevelGoalWorldTour::OnClickButtonUpgrade);
    wire(btnNoteBoost, &UILevelGoalWorldTour::OnClickButtonInfoBoost);
}

void UILevelGoalWorldTour::UpdateUI() {
    const bool upgrades = UpgradeController::IsUnlockUpgrade();
    // While upgrades are locked the button is hidden and its red point is not worked out.
    btnUpgrade->node().SetActive(upgrades);
    if (upgrades) UpdateUpgradeRedPoint();
}

void UILevelGoalWorldTour::SetData(const Gameplay::GameplayDataRow& row) {
    const int isFinish = row.isFinish;
    // The score goes to all five labels; the goal kind only decides which of the icons below are
    // switched on.
    for (const Ref<Text>& label : {txtCoinGoal, txtRushHourGoal, txtLike, txtDish, txtCustomer}) {
        label->SetText(std::to_string(row.winScore));
    }
    const bool coin = GameUtils::IsLevelCoin(isFinish);
    const bool dish = GameUtils::IsLevelDish(isFinish);
    const bool like = GameUtils::IsLevelLike(isFinish);
    const bool customer = GameUtils::IsLevelCustomer(isFinish);
    imgCoin->node().SetActive(coin);
    imgDish->node().SetActive(dish);
    imgLike->node().SetActive(like);
    imgCustomer->node().SetActive(customer);
    // Rush hour has no test of its own: it is what remains when the goal is none of the other
    // four.
    imgRushHour->node().SetActive(!coin && !dish && !like && !customer);
    imgNoBurnt->node().SetActive(GameUtils::IsLevelNoBurnt(isFinish));
    imgNoCusLeave->node().SetActive(GameUtils::IsLevelNoCustomerLeave(isFinish));
    imgNoTrash->node().SetActive(GameUtils::IsLevelNoTrash(isFinish));
    // Counted after the three condition icons are set, since it depends on which are on. With no
    // active condition the goal moves to x 0 and keeps its height.
    if (UIUtils::ChildCountActive(conditionRect) == 0) {
        goalRect->SetAnchoredPosition({0, goalRect->AnchoredPosition().y});
    }
    ShowRecommended(isFinish);
    if (coin) {
        ResourceManager::LoadIconCoin(WorldTourManager::currentRest, Bind([this](Sprite icon) {
                                          // A null icon leaves the picture that is already there.
                                          if (icon) imgCoin->sprite = icon;
                                      }));
    }
    I18nExtension::SetTextI18n(txtNameRestaurant, "Event/world_tour_level_format",
                               {{"LEVEL", WorldTourManager::worldTourLvl}, {"TIER", WorldTourManager::currentTier}});
    tier = WorldTourManager::currentTier;
    for (const Ref<ItemStarLevelWorldTour>& marker : itemStarLevels) {
        marker->SetUI(WorldTourManager::currentRest, WorldTourManager::currentLvl, tier);
    }
    // Tier 1 leaves the bar empty, tier 2 fills half, and any other value fills it.
    imgStarProgress->SetFillAmount(tier == 1 ? 0.f : (tier == 2 ? 0.5f : 1.f));
}

void UILevelGoalWorldTour::HideRecomentBooster() {
    for (const Ref<Node>& ribbon : {recomentPan, recomentX2, recomentTime}) ribbon->SetActive(false);
}

void UILevelGoalWorldTour::ShowRecommended(int isFinish) {
    // Clears the ribbons of the level shown before, as the window can be filled again for another
    // one.
    HideRecomentBooster();
    const auto types = BoostRecommendLogic::Recommended(isFinish);
    if (!types) return;
    for (const BOOST_TYPE type : *types) {
        // Stops at the first booster that Recommend accepts, so one ribbon at most is lit. If the
        // list is Teflon, Flash Fry and Teflon is locked, Flash Fry gets it.
        if (Recommend(type)) return;
    }
}

// Returns false before touching the toggle or the ribbon when the type cannot be offered, which
// lets ShowRecommended try the next one.
bool UILevelGoalWorldTour::Recommend(BOOST_TYPE type) {
    Ref<UsingPrePlayBoost> toggle;
    Ref<Node> ribbon;
    switch (type) {
        case BOOST_TYPE::MONEY_MAKER:
            std::tie(toggle, ribbon) = std::pair{boostDoubCoin, recomentX2};
            break;
        case BOOST_TYPE::TEFLON:
            std::tie(toggle, ribbon) = std::pair{boostNoBurn, recomentPan};
            break;
        case BOOST_TYPE::FLASH_FRY:
            std::tie(toggle, ribbon) = std::pair{boostTime, recomentTime};
            break;
        // Only the three types above have a ribbon in this window.
        default:
            return false;
    }
    // A booster with unlimited time is passed over, as is one that is locked or has no toggle
    // here.
    if (!toggle || !GameUtils::IsBoostUnlocked(type) || toggle->HasUnlimit()) return false;
    toggle->UpdateHandAnim(BoostRecommendLogic::NeedShowHandAnim(GameplayManager::CurrentRestaurant));
    toggle->HightLight();
    ribbon->SetActive(true);
    return true;
}

void UILevelGoalWorldTour::UpdateUpgradeRedPoint() {
    const int rest = WorldTourManager::currentRest;
    // One possible upgrade in either tab is enough; the machines are checked only when the
    // ingredients give none.
    const bool due = UpgradeUtils::CanMakeUpgrade(rest, UpgradeTab::Ingredient, true) ||
                     UpgradeUtils::CanMakeUpgrade(rest, UpgradeTab::Machine, true);
    redUpgradeNote->SetActive(due);
    if (lightUpgradeAnim) lightUpgradeAnim->SetActive(due);
}

void UILevelGoalWorldTour::OnClickButtonUpgrade() {
    UIUtils::OpenUpgrade(WorldTourManager::currentRest);
}

void UILevelGoalWorldTour::OnClickButtonInfoBoost() {
    InfoBoostControll::Open("LEVEL_GOAL");
}

// Without the restaurant's sounds the start ends, and nothing is left behind that counts the next level as the
// tour's.
void UILevelGoalWorldTour::OnClickBtnPlay() {
    // Ignores further presses while the sounds load. Success leaves the mark set, because the
    // window is on its way out.
    if (isReadBundleSound) return;
    WorldTourManager::SetPlayWorldTour();
    isReadBundleSound = true;
    AudioManager::Instance()->StopAllMusic();
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Sound_Click_Play);
    const Ref<AssetBundleLoader> loader = AssetBundleLoader::Instance();
    // Built before the loader is looked up, because it serves two cases: no loader at all, and a
    // load that fails. It undoes SetPlayWorldTour and unblocks Play.
    const Action failed = Bind([this] {
        WorldTourManager::ResetVariables();
        isReadBundleSound = false;
        UIUtils::ShowMsgBox(
            {.title = "LevelGoal/load_failed_title", .message = "LevelGoal/load_failed", .yesText = "OK"});
    });
    if (!loader) return failed();
    // The map is left only from the success callback, so a failed load still finds this window
    // open.
    loader->LoadAudioBundleGamePlay(WorldTourManager::currentRest, Bind(&UILevelGoalWorldTour::LeaveMap), failed);
    UISelectLevel::isMapChangeLevleRecoment = false;
}

// Only Teflon, Money Maker and Flash Fry carry their unlimited time into a tour level.
void UILevelGoalWorldTour::CheckUsingBoost() {
    GameplayManager& level = *GameplayManager::Instance();
    // Hands one toggle over to the level. A missing toggle is skipped, and the unlimited mark is
    // only ever raised here, never lowered.
    const auto handOver = [&level](const Ref<UsingPrePlayBoost>& toggle, bool* unlimitedMark) {
        if (!toggle) return;
        if (toggle->isUseBoost) level.SetBoostFromMap(toggle->_boostType);
        if (unlimitedMark && toggle->isUseBoostUnlimit) *unlimitedMark = true;
    };
    handOver(boostNoBurn, &level.IsLimitTimeBoost_Teflon);
    handOver(boostDoubCoin, &level.IsLimitTimeBoost_MoneyMaker);
    handOver(boostTime, &level.IsLimitTimeBoost_FlashFry);
    // A null mark means that the unlimited time of this booster is not passed on, while a chosen
    // one still is.
    handOver(boostCombo, nullptr);
    handOver(boostHappyHand, nullptr);
    // One toggle in use resets the count of levels played without boosters; with none in use the
    // count goes up.
    if (AnyOf(Toggles(), [](const Ref<UsingPrePlayBoost>& toggle) { return toggle->IsUsingBoost(); })) {
        APILevelSupport::ResetCountUseBoost();
    } else {
        APILevelSupport::CountNotUseBoost();
    }
}

void UILevelGoalWorldTour::LeaveMap() {
    // Comes first, while the window and its toggles are still there to be read; ClearAllPopWindows
    // below takes the popups away.
    CheckUsingBoost();
    UITopbarManager::Instance()->HideTopbarMap();
    // Takes the window out of sight at once, whatever time the popups need to close.
    node().SetLocalScale(0);
    PopupManager::Instance()->ClearAllPopWindows();
    // Copies the choice now, so the load uses the level that was pressed even if
    // WorldTourManager's values change before it runs.
    const auto load = [rest = WorldTourManager::currentRest, level = WorldTourManager::currentLvl,
                       tier = WorldTourManager::currentTier,
                       row = WorldTourManager::currentGamePlayDataRow](Action onFinish) {
        LoadRestaurantManager::Instance()->LoadGameplay(rest, level, tier, {}, onFinish, true, row, false);
    };
    // The loader starts the level itself: the tour shows no goal popup in play.
    EnterLevel(load, [] {});
    AssetBundleLoader::Instance()->RemoveCacheMap();
    TrackPlayClick();
}

void UILevelGoalWorldTour::TrackPlayClick() const {
    // Gives 1 for a toggle in use and 0 for one that is idle or missing.
    const auto flag = [](Ref<UsingPrePlayBoost> toggle) { return toggle && toggle->IsUsingBoost() ? 1 : 0; };
    GameAnalyticManager::TrackEvent(
        "WorldTour_LevelPlayClick",
        {{"level", Format("{}_{}_{}", WorldTourManager::currentRest, WorldTourManager::currentTier,
                          GameAnalyticManager::GetLevelFormat(WorldTourManager::currentLvl))},
         {WorldTourManager::worldtour_lvl, WorldTourManager::GetLevelTrackingFormat()},
         {"teflon", flag(boostNoBurn)},
         {"money_maker", flag(boostDoubCoin)},
         {"flash_fry", flag(boostTime)}});
}
