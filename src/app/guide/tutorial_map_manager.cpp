/*
 * Chooses a tutorial from ListTutorial, makes it current and walks through its steps. The checks
 * set `_currentTut` and answer whether there is something to show; ActiveTutorial then shows one
 * step, moves the record's cursor on, and is called again by the step's own actions until no step
 * is left. Flags in the save tell which lessons are finished. The records are shared with the
 * table, so a cursor outlives the choice and must go back to 0 when a tutorial ends.
 */
#include "app/guide/tutorial_map_manager.h"

#include "ui/guide/get_world_pos.h"

#include "app/map/map_controller.h"
#include "app/map/world_map_ui_controller.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/config/upgrade_data.h"
#include "data/hearts/heart_controller.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "events/daily_bonus/daily_bonus_manager.h"
#include "level/play/gameplay_manager.h"
#include "level/tutorial/tutorial_manager.h"
#include "progression/level_select/ui_select_level.h"
#include "progression/rules/api_item_map_support.h"
#include "social/teams/social_manager.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/guide/tutorial_model.h"
#include "ui/guide/ui_focus_helper.h"
#include "ui/widgets/bottom_ui.h"
#include "upgrades/rules/upgrade_utils.h"

COMPONENT_FIELDS(TutorialMapManager);

namespace {

// These are restaurant ids as the save and the table use them, not ranks, hence the gap between 1
// and 4.
constexpr int kFirstRestaurant = 1;
constexpr int kSecondRestaurant = 4;
constexpr int kDrinkMachine = 8;
constexpr char kMachineLesson[] = "upgr_reminder_machine";

// A tutorial's own key holds 1 here once it is finished. Other keys, such as `cache_tut_heart`,
// note that a lesson has become due.
DataManagerBase& Flags() {
    return *DataManager::GetDataModel().tutorial;
}

bool IsFinished(const std::string& key) {
    return Flags().GetInt(key) == 1;
}

bool AnyFinished(const std::vector<std::string>& keys) {
    return AnyOf(keys, IsFinished);
}

bool IsRewardScreenShown() {
    const Ref<UISelectLevel> levels = UISelectLevel::Instance();
    return levels && levels->rewardLastStage;
}

// Without a SocialManager the player counts as being in no team.
bool IsInTeam() {
    const Ref<SocialManager> social = SocialManager::Instance();
    return social && social->IsJoinTeam();
}

bool IsSocialDataFetched() {
    const Ref<SocialManager> social = SocialManager::Instance();
    return social && social->fetchDataSucess;
}

// Looks at the first step alone, and only at markers named `map_btn_`; a tutorial without steps
// passes.
bool StartsAtHiddenMapButton(const TutorialModel& tutorial) {
    if (tutorial.list_step.empty()) return false;
    const std::string& marker = tutorial.list_step.front()->obj_focus;
    return marker.starts_with("map_btn_") && !GetWorldPos::Find(marker);
}

}  // namespace

void TutorialMapManager::Awake() {
    Base::Awake();
    find = []() -> TutorialMapView* { return Instance().Get(); };
    checkInitTutorialCondition = &TutorialMapManager::CheckInitTutorialCondition;
    Scenes::Unloaded().Add(this, [this](const std::string&) { OnSceneUnloaded(); });
}

// Stores no flag and leaves the cursor alone. ActiveTutorial has already moved it past the step on
// screen, so with step 1 showing, a later choice goes on with step 2.
void TutorialMapManager::OnSceneUnloaded() {
    followed = nullptr;
    if (!_currentTut) return;
    tweenAutoNextStep.Kill();
    _currentTut = nullptr;
    UIFocusHelper::Instance()->HideForcus();
    Gameplay::TutorialManager::Hide();
}

// --- Choosing ---

std::shared_ptr<TutorialModel> TutorialMapManager::FirstByKey(const std::string& key,
                                                              std::optional<LocationTutorial> at) const {
    // Table order decides between records that share a key, and without a location any of them
    // will do.
    for (const std::shared_ptr<TutorialModel>& tutorial : ListTutorial) {
        if (tutorial->key_tut == key && (!at || tutorial->location == *at)) return tutorial;
    }
    return nullptr;
}

// Replaces the current tutorial even when the key is unknown, which leaves none current.
bool TutorialMapManager::SelectByKey(const std::string& key) {
    _currentTut = FirstByKey(key);
    return _currentTut != nullptr;
}

// Picks by the state of the restaurant: the special cases around unlocking the next one come
// first, the ordinary table search after them. Apart from the mini game's early return, whatever
// is current at the end has to pass FinalChecks.
bool TutorialMapManager::CheckHasTutorialByLevel(LocationTutorial localtion, int lvOnSelectLv, int tier) {
    CheckHeartToDeleteTutorial();
    const int rest = Gameplay::GameplayManager::CurrentRestaurant;
    // With -1 the saved level count of the restaurant is used. Otherwise the number goes down by
    // one, so a popup for level 5 matches records with `level_show` 4.
    const int level = lvOnSelectLv == -1 ? DataManager::GetRestaurantLevels(rest) : lvOnSelectLv - 1;
    const int nextRest = APIItemMapSupport::GetRestUnlockByIdRest(rest);
    // With no next restaurant there is no record to ask, so the state is taken as 0.
    const int nextState = nextRest == -1 ? 0 : DataManager::GetDataRes(nextRest)->UnlockState();
    const bool keysSuffice = APIItemMapSupport::CheckEnoughKeyToUnlockRest(rest);
    const bool giftClaimed = APIItemMapSupport::GetKeyClaimGiftUnlockRest(rest) == 1;
    const bool isLast = APIItemMapSupport::IsLastRest(rest);

    if (rest == kFirstRestaurant && keysSuffice && IsRewardScreenShown()) {
        _currentTut = FirstByKey("finish_minigame", localtion);
    } else if (rest == kFirstRestaurant && keysSuffice && nextState != 1 && !giftClaimed && !isLast) {
        // The mini game comes before everything else, even when it ran before.
        _currentTut = FirstByKey("unlock_minigame", localtion);
        // Returning here goes round FinalChecks, which would turn away a key whose flag is already
        // 1.
        return _currentTut != nullptr;
    } else if (rest == kFirstRestaurant && keysSuffice) {
        // The current tutorial stands as it was.
    } else if (rest == kSecondRestaurant && keysSuffice && IsRewardScreenShown()) {
        _currentTut = FirstByKey("unlock_rest3", localtion);
    } else if (nextRest == -1 || nextState == 1 || !keysSuffice || giftClaimed || isLast) {
        const bool inTeam = IsInTeam();
        for (const std::shared_ptr<TutorialModel>& tutorial : ListTutorial) {
            if (tutorial->res_id != rest || tutorial->level_show != level || tutorial->location != localtion) continue;
            // A record with tier 2 needs tier 2 exactly, one with -1 fits any tier, and one with 0
            // never matches. On the map, where the tier is -1, only the -1 records remain.
            if (tutorial->tier >= 1 && tutorial->tier != tier) continue;
            if (tutorial->tier < 1 && tutorial->tier != -1) continue;
            if (Flags().GetInt(tutorial->key_tut) != 0) continue;
            if (tutorial->key_tut == "social" && inTeam) continue;
            // It consoles a player for a lost heart, so it waits for one that is not back yet.
            if (tutorial->key_tut == "tut_lose_heart" && Flags().GetInt("cache_tut_heart") != 1) continue;
            if (AnyFinished(tutorial->ignored_keys)) continue;
            // The first match in table order wins. When no record matches, the tutorial that was
            // current before stays and is judged by FinalChecks.
            _currentTut = tutorial;
            break;
        }
    } else {
        _currentTut = FirstByKey("unlock_minigame", localtion);
    }
    return FinalChecks();
}

// Has the last word on the chosen tutorial, and also prepares the HUD for it. A no usually clears
// `_currentTut`; the ingredient reminder is the exception.
bool TutorialMapManager::FinalChecks() {
    if (!_currentTut) return false;
    if (_currentTut->key_tut == "social" && (!IsSocialDataFetched() || !GameUtils::HasInternet())) {
        // When the table has no offline variant, the social tutorial itself stays current.
        if (const auto offline = FirstByKey("social2")) _currentTut = offline;
    }
    // This refers into the current record, so each branch below that clears `_currentTut` returns
    // at once.
    const std::string& key = _currentTut->key_tut;
    if (key.empty() || IsFinished(key)) {
        _currentTut = nullptr;
        return false;
    }
    // Waits, still current, for the player who has not upgraded yet.
    if (key == "upgr_reminder_lvlg" && UpgradeUtils::IsMakeAnyUpgrade(_currentTut->res_id, UpgradeTab::Ingredient)) {
        return false;
    }
    // The lesson teaches an upgrade that the player has already made, so it is dropped without
    // storing its flag.
    if (key == kMachineLesson && UpgradeUtils::IsUpgradedThisItem(kFirstRestaurant, kDrinkMachine)) {
        _currentTut = nullptr;
        return false;
    }
    const Ref<WorldMapUIController> hud = WorldMapUIController::Instance();
    // The HUD calls from here on run ahead of the StartsAtHiddenMapButton test, so a button that
    // they bring out can still be found by it.
    if (key == "tut_lollipop" && hud) hud->SetViewBtnInGrid(hud->btnLolliPop->node());
    if (key == "tut_upgrade2") showTutUpgrade = true;
    // The upgrade button shows only once this lesson is done, or while it runs: the HUD looks again now.
    if (key == "tut_upgrade" && hud) hud->CheckDeliveringTime();
    if ((key == "unlock_achi" || key == "happiness" || key == "achievement") && hud && hud->uibottom) {
        hud->uibottom->ShowAllBtn();
    }
    // One that starts at a button of the map waits while the button is hidden, as it is while its feature is not in
    // the game: the hole would point at nothing that the player could tap.
    if (StartsAtHiddenMapButton(*_currentTut)) {
        _currentTut = nullptr;
        return false;
    }
    return true;
}

bool TutorialMapManager::CheckHasTutorialDailyBonus() {
    const std::optional<LevelConfigure>& gate = GameConfigManager::Instance()->tableGlobal->dailyBonusCfg;
    // The offer holds only below the configured level: with NumLevel 5, a saved count of 4 still
    // passes and 5 does not. A missing configuration refuses too.
    if (!gate || DataManager::GetRestaurantLevels(gate->RestID) > gate->NumLevel - 1 ||
        DailyBonusManager::HasClaimBefore() || IsFinished("daily_bonus")) {
        return false;
    }
    return SelectByKey("daily_bonus");
}

bool TutorialMapManager::CheckHasTutorialDailyBonusIap() {
    return !IsFinished("daily_bonus_iap") && SelectByKey("daily_bonus_iap");
}

bool TutorialMapManager::CheckHasTutorialCombo() {
    if (!GameUtils::IsBoostUnlocked(BOOST_TYPE::COMBO)) return false;
    // Once the flag is set the current tutorial is left alone, and the answer tells only whether
    // there is one.
    if (Flags().GetInt("combo") == 0) _currentTut = FirstByKey("combo");
    return _currentTut != nullptr;
}

bool TutorialMapManager::CheckHasTutorialHappyHand() {
    if (!GameUtils::IsBoostUnlocked(BOOST_TYPE::HAPPY_HAND)) return false;
    if (Flags().GetInt("happy_hand") == 0) _currentTut = FirstByKey("happy_hand");
    return _currentTut != nullptr;
}

bool TutorialMapManager::CheckHasTutorialUpgradeReminder() {
    // No flag is asked, so the reminder can be chosen again after it has run.
    return SelectByKey("upgr_reminder");
}

bool TutorialMapManager::CheckHasTutWorldTour() {
    return SelectByKey("world_tour");
}

bool TutorialMapManager::CheckHasTutUpgradeDelivery() {
    return Flags().GetInt("delivery1") == 0 && SelectByKey("delivery1");
}

bool TutorialMapManager::CheckHasTutorialUnlockAchi() {
    return Flags().GetInt("unlock_achi") == 0 && SelectByKey("unlock_achi");
}

bool TutorialMapManager::CheckHasTutorialFullPiggy() {
    if (Flags().GetInt("piggy_full") == 0) _currentTut = FirstByKey("piggy_full");
    return _currentTut != nullptr;
}

bool TutorialMapManager::CheckHasTutRecommendKeyLevel() {
    return SelectByKey("recommend_key");
}

bool TutorialMapManager::CheckHasTutByKeyTut(const std::string& key) {
    return SelectByKey(key);
}

bool TutorialMapManager::CheckHasTutByKeyTutAndNotFinish(const std::string& key) {
    if (IsFinished(key)) return false;
    if (!SelectByKey(key)) return false;
    return !AnyFinished(_currentTut->ignored_keys);
}

std::shared_ptr<TutorialModel> TutorialMapManager::GetTutDataByKey(const std::string& key) const {
    return FirstByKey(key);
}

void TutorialMapManager::SetDataAndActiveTut(std::shared_ptr<TutorialModel> tutorial) {
    _currentTut = std::move(tutorial);
    ActiveTutorial();
}

// --- Running ---

void TutorialMapManager::ActiveTutorial() {
    // A step left by a tap may still have its automatic advance pending; left alive, it would
    // advance the tutorial a second time.
    tweenAutoNextStep.Kill();
    lastShowTut = _currentTut;
    // The rest works on its own pointer, since a step's action can call this method again and
    // clear `_currentTut` before control returns.
    const std::shared_ptr<TutorialModel> tutorial = _currentTut;
    // A booster purchase that took no gems, as the shop's refusal of a player short of them, has none coming back: its
    // step that says they came back is passed, its action run.
    if (CheckHasStep(tutorial)) {
        const StepTutorialModel& step = *tutorial->list_step.at(tutorial->current_step);
        // An amount that is unknown does not compare equal to 0, so after a restart the step is
        // shown; only a known 0 passes it.
        if (step.event_bg.starts_with("reward_gem_for_buy_boost_") && paidBackGems == 0) {
            if (const Action reward = GetActionBubble(step.event_bg)) reward();
            ++tutorial->current_step;
        }
    }
    if (tutorial && tutorial->enable_tracking == 1) {
        GameAnalyticManager::TrackingMapTutorialStep(tutorial->res_id, tutorial->level_show, 1, tutorial->current_step,
                                                     tutorial->key_tut);
    }
    // Asked anew because the skip above may have passed the last step.
    if (CheckHasStep(tutorial)) {
        const StepTutorialModel& step = *tutorial->list_step.at(tutorial->current_step);
        // Taps on the bubble or the background run their actions for this one, but do not lead on
        // to the next step.
        const bool neverByTaps = tutorial->key_tut == "tut_rate";
        const Action next = Bind([this] { ActiveTutorial(); });
        Action bubble = GetActionBubble(step.event_bg);
        Action background = GetActionBackground(step.eventBackGround);
        // The focus action always ends in `next`, so a step whose event name gives no action still
        // advances when its hole is tapped.
        Action focus = Then(GetActionFocus(step.event_call), next);
        Action ok;
        if (step.allow_tap_bg == 1 && !neverByTaps) bubble = Then(bubble, next);
        if (step.allow_tap_background == 1 && !neverByTaps) background = Then(background, next);
        // With an OK button the hole loses its action, which also switches off the automatic
        // advance below.
        if (step.allow_btn_ok == 1) {
            ok = next;
            focus = nullptr;
        }
        CreateStep(*tutorial, bubble, focus, background, ok);
        // The cursor must move before the automatic advance: `focus` can re-enter this method at
        // once, and with the old cursor it would show the same step again. For step 0 the inner
        // call has to find 1.
        ++tutorial->current_step;
        if (step.auto_next_step == 1 && focus) {
            if (step.auto_next_step_delay > 0) {
                tweenAutoNextStep = Tween::Delay(step.auto_next_step_delay, focus).SetRealTime().SetTarget(this);
            } else {
                focus();
            }
        }
        // Counts as finished as soon as a step is shown, not when the last one ends, provided its
        // `save_key` is 1.
        if (tutorial->key_tut == "tut_lose_heart") SetFinishTutorial(tutorial);
        return;
    }
    if (!tutorial) return;

    SetFinishTutorial(tutorial);
    UIFocusHelper::Instance()->HideForcus();
    Gameplay::TutorialManager::Hide();
    // The table keeps this record, so without the reset a later run would find the cursor past the
    // last step and end at once.
    tutorial->current_step = 0;
    _currentTut = nullptr;
    if (tutorial->key_tut == "start_deli") {
        if (const Ref<WorldMapUIController> hud = WorldMapUIController::Instance()) hud->CheckShowBtnEventCL();
        if (const Ref<MapController> map = MapController::Instance()) {
            map->SetAutoCallPopupUpgrade();
            map->CanAutoPopLists();
        }
    }
}

bool TutorialMapManager::CheckHasCurrentTutorial() const {
    // A tutorial whose location is 0 does not count. SetFinishCurrentTut therefore leaves it
    // alone, while HideTut ends it.
    return _currentTut && static_cast<int>(_currentTut->location) != 0;
}

bool TutorialMapManager::IsShowingTut() const {
    return _currentTut && !_currentTut->key_tut.empty();
}

bool TutorialMapManager::IsShowingUpgradeDeliveryTut() const {
    return _currentTut && _currentTut->key_tut == "delivery1";
}

void TutorialMapManager::SetFinishTutorial(const std::shared_ptr<TutorialModel>& tutorial) {
    // Only records with `save_key` 1 leave a flag; the others can come up again.
    if (!tutorial || tutorial->save_key != 1) return;
    Flags().SetInt(tutorial->key_tut, 1);
}

// Needs a current tutorial, which both callers check first. It is cleared before anything else, so
// code reached from here finds none current, while the local pointer keeps the record for the last
// lines.
void TutorialMapManager::EndCurrent(bool storeWhatever) {
    const std::shared_ptr<TutorialModel> tutorial = std::exchange(_currentTut, nullptr);
    if (storeWhatever) {
        Flags().SetInt(tutorial->key_tut, 1);
    } else {
        SetFinishTutorial(tutorial);
    }
    tweenAutoNextStep.Kill();
    UIFocusHelper::Instance()->HideForcus();
    Gameplay::TutorialManager::Hide();
    tutorial->current_step = 0;
}

void TutorialMapManager::SetFinishCurrentTut() {
    if (CheckHasCurrentTutorial()) EndCurrent(true);
}

void TutorialMapManager::HideTut() {
    if (_currentTut) EndCurrent(false);
}

void TutorialMapManager::ForceSaveTutorial(int level, int restId) {
    for (const std::shared_ptr<TutorialModel>& tutorial : ListTutorial) {
        // The given level is included: level 5 covers records with `level_show` 5 and below, in
        // every location and tier.
        if (tutorial->res_id == restId && tutorial->level_show <= level) SetFinishTutorial(tutorial);
    }
}

// Moves only the cursor. The step on screen stays until ActiveTutorial is called, which then
// begins with step 0.
void TutorialMapManager::ResetStepTutorial() {
    if (_currentTut) _currentTut->current_step = 0;
}

// With full hearts there is no loss left to console, so the note is withdrawn.
// CheckHasTutorialByLevel calls this first, and its search then passes over `tut_lose_heart`.
void TutorialMapManager::CheckHeartToDeleteTutorial() {
    if (HeartController::GetCurrentHeart() == HeartController::MaxHeart && Flags().GetInt("tut_lose_heart") == 0 &&
        Flags().GetInt("cache_tut_heart") == 1) {
        Flags().SetInt("cache_tut_heart", 0);
    }
}

// Joins two actions in order. A missing one yields the other unwrapped, and two missing ones yield
// an empty action, so callers can still test the result.
Action TutorialMapManager::Then(Action first, Action second) {
    if (!first) return second;
    if (!second) return first;
    return [first = std::move(first), second = std::move(second)] {
        first();
        second();
    };
}
