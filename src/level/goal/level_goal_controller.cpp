/*
 * Fills the window that precedes a level and keeps its buttons, hints and side board up to date.
 * SetData stores the level's values first, because the steps after it read them from the fields
 * and not from arguments. The table's recommendations come before the tutorials, which may replace
 * them. `levelReplay` switches the title, the stars, the golden box and the upgrades between a
 * normal level and a replay. Upgrade events and each showing refresh their own parts later,
 * without another SetData.
 */
#include "level/goal/level_goal_controller.h"

#include "content/bundles/resource_manager.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "events/golden_box/golden_box_manager.h"
#include "events/rivals/event_base.h"
#include "events/rivals/kitchen_rival_event_manager.h"
#include "events/rivals/uikr_leader_board_lite.h"
#include "foundation/events/event_manager.h"
#include "foundation/routines/mono_extensions.h"
#include "foundation/time/time_units.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "level/boosters/info_boost_controll.h"
#include "level/boosters/using_pre_play_boost.h"
#include "level/play/gameplay_manager.h"
#include "level/results/winning_streak_drop_down.h"
#include "progression/rules/api_item_map_support.h"
#include "progression/select/item_star_level.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "upgrades/rules/upgrade_manager.h"
#include "upgrades/rules/upgrade_utils.h"

using Gameplay::GameplayManager;

// Optional marks the one image here that a window may lack, and ShowGoal tests it before use.
// panelRootRect is not listed because Awake sets it.
COMPONENT_FIELDS(LevelGoalController, lstSprRecomend, effectRecommend, recomentPan, recomentX2, recomentTime,
                 recommendCombo, btnPlay, btnUpgrade, btnNoteBoost, btnGoldenBox, rectButton, redUpgradeNote,
                 lightUpgradeAnim, objGoldenBox, objBoxX2, txtRedDotUpgrade, normalRoot, hardRoot, superHardRoot,
                 txtNameRestaurant, txtHardLvl, txtSuperHardLvl, groupStar, IconStarReplay, itemStarLevels,
                 imgStarProgress, goalRect, conditionRect, groupCondition, customerTypeRoot, timerTypeRoot, imgCoin,
                 imgRushHour, imgLike, imgDish, Optional(imgCustomer), imgNoBurnt, imgNoTrash, imgNoCusLeave,
                 txtCoinGoal, txtRushHourGoal, txtLike, txtDish, txtCustomer, txtCustomerCount, txtTimerCount,
                 colorNormal, colorHard, colorSup, sprNoteNormal, sprNoteHard, sprNoteSup, sprBgBoostNormal,
                 sprBgBoostHar, sprBgBoostSup, sprStarNormal, sprStarHard, sprStarSup, sprBgProgressNormal,
                 sprBgProgressHar, sprBgProgressSup, imgNote, imgStarRePlay, imgbgProgress, txtChooseBoost,
                 uiKRLeaderBoardLite, panelRight, panelPosX, panelPosXKR, panelPosXIPADKR, panelScaleKR,
                 unlockLeaderBoard, panelRightPosX, panelRightNoLeaderBoard);

namespace {

// Values of `hardLvl`, where 0 is a normal level. They also index the table of looks in
// ShowDifficulty.
constexpr int kHard = 1;
constexpr int kSuperHard = 2;
constexpr int kTopTier = 3;
constexpr float kGoldenHintSeconds = 3;

void SetAnchoredX(Node& node, float x) {
    node.SetAnchoredPosition({x, node.AnchoredPosition().y});
}

}  // namespace

// Empty until a window has been enabled, so callers have to test it.
Ref<LevelGoalController> LevelGoalController::Instance() {
    return instance;
}

void LevelGoalController::Awake() {
    Base::Awake();
    // UpdateKREventUi moves and scales this node to make room for the rivals' board.
    panelRootRect = root;
}

void LevelGoalController::OnEnable() {
    // The first living window keeps the place. Another one enabled beside it does not take over
    // until the first is released.
    if (!instance || instance->IsReleased()) instance = this;
    Base::OnEnable();
    // PlayFromMap ignores presses while this is set, so a window that is shown again needs it
    // cleared for Play to work.
    isReadBundleSound = false;
    SetAnchoredX(*panelRight, unlockLeaderBoard ? panelRightPosX : panelRightNoLeaderBoard);
    // The drop-down is looked up when the half second is over, not now. One that appears in the
    // meantime is found, and a missing one is skipped.
    const auto showStreak = [] {
        if (const Ref<WinningStreakDropDown> streak = WinningStreakDropDown::Instance()) streak->ShowEffectLevelGoal();
    };
    MonoExtensions::InvokeSafe(this, showStreak, 0.5f);
}

void LevelGoalController::Start() {
    // Both events lead to the same recount, which reads the stored level, so neither has to say
    // what changed.
    EventManager::onUpgradeItem.Add(this, &LevelGoalController::UpdateUpgradeRedPoint);
    EventManager::onUpgradeRedDot.Add(this, &LevelGoalController::UpdateUpgradeRedPoint);
}

void LevelGoalController::OnDestroy() {
    // A hint opened shortly before would otherwise leave its delayed hiding pending after the
    // window has gone.
    tAutoHideGolden.Kill();
    HideAllMsgBox();
}

// The window's own listeners are removed before they are added, so a repeated call does not make
// one press act twice.
void LevelGoalController::InitBtnEvents() {
    // None of them clicks: what they open is heard instead.
    for (const Ref<Button>& button : {btnPlay, btnUpgrade, btnNoteBoost}) button->onClick.RemoveAll(this);
    btnPlay->onClick.Add(this, &LevelGoalController::OnClickBtnPlay);
    // The lambda supplies the default empty `onLoaded`, which a plain member pointer would not.
    btnUpgrade->onClick.Add(this, [this] { OnClickButtonUpgrade(); });
    btnNoteBoost->onClick.Add(this, &LevelGoalController::OnClickButtonInfoBoost);
}

void LevelGoalController::UpdateUI() {
    // A hidden button also stops UpdateUpgradeRedPoint early. The layout is rebuilt after the
    // change so that the remaining buttons take their new places.
    btnUpgrade->SetActive(UpgradeManager::IsUnlockUpgrade());
    Layout::Rebuild(*rectButton);
}

void LevelGoalController::OnShow() {
    Base::OnShow();
    UpdateKREventUi();
}

void LevelGoalController::SetData(const Gameplay::GameplayDataRow& row, int levelIdx, int levelTier, int replayLevel,
                                  const Gameplay::MenuDataRow* menuRow) {
    // The window may have shown another level before, and its ribbons and highlights must not
    // carry over to this one.
    HideRecommendation();
    gamePlayDataRow = row;
    restaurant = GameplayManager::CurrentRestaurant;
    levelId = levelIdx;
    tier = levelTier;
    levelReplay = replayLevel;
    // Holds the goal and the extra conditions: the GameUtils tests in ShowGoal and the
    // recommendation lookup all read it.
    currentIsFinish = row.isFinish;
    ShowGoal();
    ShowLength(menuRow);
    ShowDifficulty();
    ShowTitle();
    UpdateUpgradeRedPoint();
    // Has to precede CheckBoosterTutorials. A tutorial clears the table's recommendations and
    // marks its own booster, and in the other order both would be marked.
    RecommendFromTable();
    ShowStars();
    CheckBoosterTutorials();
    CheckGoldenBox();
}

void LevelGoalController::SetOpenByGameLose(Action onClose) {
    // Sends OnClickBtnPlay to Retry instead of PlayFromMap.
    openByGameLose = true;
    closeCallBack = onClose;
}

void LevelGoalController::ShowGoal() {
    // Every goal label gets the same score, so whichever goal is switched on below already has its
    // number.
    for (const Ref<Text>& label : {txtCoinGoal, txtRushHourGoal, txtLike, txtDish, txtCustomer}) {
        label->SetText(Strings::ToString(gamePlayDataRow.winScore));
    }
    const bool coin = GameUtils::IsLevelCoin(currentIsFinish);
    const bool dish = GameUtils::IsLevelDish(currentIsFinish);
    const bool like = GameUtils::IsLevelLike(currentIsFinish);
    const bool customer = GameUtils::IsLevelCustomer(currentIsFinish);
    imgCoin->SetActive(coin);
    imgDish->SetActive(dish);
    imgLike->SetActive(like);
    if (imgCustomer) imgCustomer->SetActive(customer);
    // Rush hour has no test of its own: it stands for a level that matches none of the other four
    // goals.
    imgRushHour->SetActive(!coin && !dish && !like && !customer);
    if (coin) {
        // The sprite's name ends in the restaurant's number, so restaurant 4 asks for "coin4". It
        // arrives through a callback, after the image has been switched on.
        ResourceManager::LoadSpriteFromCommonAtlas(Format("coin{}", restaurant),
                                                   Bind([this](Sprite icon) { imgCoin->sprite = icon; }));
    }

    imgNoBurnt->SetActive(GameUtils::IsLevelNoBurnt(currentIsFinish));
    imgNoCusLeave->SetActive(GameUtils::IsLevelNoCustomerLeave(currentIsFinish));
    imgNoTrash->SetActive(GameUtils::IsLevelNoTrash(currentIsFinish));
    groupCondition->SetActive(true);
    // Counted only after the three condition icons are set. The goal then shifts left to make
    // room: no condition gives 0, one or two give -85, three give -100.
    const int conditions = UIUtils::ChildCountActive(conditionRect);
    SetAnchoredX(*goalRect, conditions == 0 ? 0.f : conditions == 3 ? -100.f : -85.f);
}

void LevelGoalController::ShowLength(const Gameplay::MenuDataRow* menuRow) {
    // A level is measured either by time or by customers, never both. A `timeLevel` of 0 means
    // customers.
    const bool timed = gamePlayDataRow.timeLevel >= 1;
    timerTypeRoot->SetActive(timed);
    customerTypeRoot->SetActive(!timed);
    // Leaves before the customer count is touched, so numCusCout keeps the value of an earlier
    // level.
    if (timed) return txtTimerCount->SetText(Format("{}{}", gamePlayDataRow.timeLevel, TimeUnits::Second()));

    numCusCout = gamePlayDataRow.numCus;
    // The row's own number wins. With `numCus` at 0 the menu row is counted instead, and without a
    // menu row the label shows 0.
    if (numCusCout < 1 && menuRow) numCusCout = Gameplay::GameplayDataManager::Instance()->GetCustomerNumber(*menuRow);
    txtCustomerCount->SetText(Strings::ToString(numCusCout));
}

void LevelGoalController::ShowDifficulty() {
    struct Look {
        Color color;
        Sprite note, booster, star, progress;
    };
    // The order must follow `hardLvl`: normal at 0, hard at 1, super hard at 2.
    const std::vector<Look> looks = {
        {colorNormal, sprNoteNormal, sprBgBoostNormal, sprStarNormal, sprBgProgressNormal},
        {colorHard, sprNoteHard, sprBgBoostHar, sprStarHard, sprBgProgressHar},
        {colorSup, sprNoteSup, sprBgBoostSup, sprStarSup, sprBgProgressSup},
    };
    const int difficulty = gamePlayDataRow.hardLvl;
    normalRoot->SetActive(difficulty == 0);
    hardRoot->SetActive(difficulty == kHard);
    superHardRoot->SetActive(difficulty == kSuperHard);
    // A difficulty outside the table shows none of the three roots and leaves colours and sprites
    // as they were.
    if (!IsIndexIn(looks, difficulty)) return;

    const Look& look = looks[difficulty];
    for (const Ref<Text>& label : {txtChooseBoost, txtCustomerCount, txtTimerCount}) label->color = look.color;
    for (const Ref<Text>& label : {txtCoinGoal, txtRushHourGoal, txtLike, txtDish}) label->SetEdgeColor(look.color);
    for (const Ref<UsingPrePlayBoost>& toggle : Toggles()) {
        toggle->imgBgButton->sprite = look.booster;
        toggle->imgLock->sprite = look.booster;
    }
    imgNote->sprite = look.note;
    imgStarRePlay->sprite = look.star;
    imgbgProgress->sprite = look.progress;
}

void LevelGoalController::ShowTitle() {
    const bool replay = levelReplay != kNoReplay;
    // Fills both placeholders whichever text is chosen. Level 7 at tier 2 gives LEVEL 7 and TIER
    // 2; as a replay with `levelReplay` 3, LEVEL becomes 3 and the replay text is used.
    const auto write = [&](Ref<Text> label, const char* term, const char* replayTerm) {
        I18nExtension::SetTextI18n(label, replay ? replayTerm : term,
                                   {{"LEVEL", replay ? levelReplay : levelId}, {"TIER", tier}});
    };
    // The label must belong to the root that ShowDifficulty has switched on, or the title would be
    // written where nobody sees it.
    if (gamePlayDataRow.hardLvl == kHard) {
        write(txtHardLvl, "GamePlay/hard_level_format", "GamePlay/hard_level_format_replay");
    } else if (gamePlayDataRow.hardLvl == kSuperHard) {
        write(txtSuperHardLvl, "GamePlay/super_hard_level_format", "GamePlay/super_hard_level_format_replay");
    } else {
        write(txtNameRestaurant, "GamePlay/LEVEL_FORMAT", "GamePlay/level_replay");
    }
}

void LevelGoalController::ShowStars() {
    const bool replay = levelReplay != kNoReplay;
    groupStar->SetActive(!replay);
    IconStarReplay->SetActive(replay);
    // A replay shows its icon only, so `dataRes` and the star items are not refreshed for it.
    if (replay) return;

    dataRes = DataManager::GetDataRestaurantManagerForRest(restaurant);
    for (const Ref<ItemStarLevel>& star : itemStarLevels) {
        star->SetUI(restaurant, levelId, tier, kNoReplay, gamePlayDataRow.hardLvl);
    }
    // Tier 1 leaves the bar empty, tier 2 fills half of it, and any other tier fills it.
    imgStarProgress->SetFillAmount(tier == 1 ? 0 : tier == 2 ? 0.5f : 1);
}

void LevelGoalController::CheckGoldenBox() {
    // With the feature off, both objects are hidden explicitly, whatever an earlier level left
    // showing.
    if (GameConfigManager::Instance()->tableGlobal->enable_golden_box != 1) {
        objGoldenBox->SetActive(false);
        objBoxX2->SetActive(false);
        return;
    }
    if (levelReplay != kNoReplay || GoldenBoxManager::HasKeyFirstTime(levelId, restaurant)) return;
    objBoxX2->SetActive(true);
    // On the top tier the box is shown outright. On a lower tier the button opens it as a passing
    // hint.
    if (tier == kTopTier) {
        objGoldenBox->SetActive(true);
    } else {
        // SetData can run again on the same window, and a second listener would open and close the
        // hint in one press.
        btnGoldenBox->onClick.RemoveAll(this);
        btnGoldenBox->onClick.Add(this, &LevelGoalController::OnClickBtnGoldenBox);
    }
}

void LevelGoalController::OnClickBtnGoldenBox() {
    // Ends the countdown of an earlier press. Open at 0 s, close at 1 s and open again at 2 s: the
    // old timer would hide the new hint at 3 s instead of 5 s.
    tAutoHideGolden.Kill();
    objGoldenBox->SetActive(!objGoldenBox->IsActiveSelf());
    if (!objGoldenBox->IsActiveSelf()) return;
    tAutoHideGolden = UIUtils::DelayCall(kGoldenHintSeconds, Bind([this] { objGoldenBox->SetActive(false); }));
}

void LevelGoalController::UpdateKREventUi() {
    using Rivals = KitchenRival::EventManager;
    // Three cases follow. No race puts the panel at 0, a race that is not available puts it at
    // panelPosX, and a running one shows the board and uses the position for the screen type.
    KitchenRival::EventBase* race = Rivals::IsUnLock() ? Rivals::GetAnyEventBaseAvailable() : nullptr;
    const bool running = race && race->IsAvailable();
    uiKRLeaderBoardLite->SetActive(running);
    if (!running) return SetAnchoredX(*panelRootRect, race ? panelPosX : 0);

    uiKRLeaderBoardLite->Init(*race);
    const bool tablet = GameUtils::IsScreenIpad();
    SetAnchoredX(*panelRootRect, tablet ? panelPosXIPADKR : panelPosXKR);
    // A tablet has the panel shrunk as well as shifted.
    panelRootRect->SetLocalScale(tablet ? panelScaleKR : 1);
}

std::pair<int, int> LevelGoalController::UpgradeLevel() const {
    // Both kNoReplay and 0 count as a normal level. Level 7 at tier 2 gives (7, 2), while any
    // replay gives level 1 at the replay tier, whichever level is replayed.
    return levelReplay < 1 ? std::pair(levelId, tier) : std::pair(1, UpgradeUtils::kReplayTier);
}

void LevelGoalController::UpdateUpgradeRedPoint() {
    if (!btnUpgrade->IsActiveSelf()) return;
    const auto [level, levelTier] = UpgradeLevel();
    // The result is used as a number, not a yes or no: it is the figure in the dot, and 0 hides
    // the dot and the light.
    const int missing = UpgradeUtils::CanShowRedDotNewLogic(restaurant, level, levelTier);
    if (missing >= 1) txtRedDotUpgrade->SetText(Strings::ToString(missing));
    redUpgradeNote->SetActive(missing >= 1);
    lightUpgradeAnim->SetActive(missing >= 1);
}

// Passes on the same level and tier that the red dot was counted for, so the page and the dot
// speak of the same upgrades.
void LevelGoalController::OnClickButtonUpgrade(Callback<Ref<UIPopWindows>> onLoaded) {
    const auto [level, levelTier] = UpgradeLevel();
    UIUtils::OpenUpgrade(restaurant, {}, UpgradeTab::Invalid, false, onLoaded, POPUP_SHOW_TYPE::CLICK_OPEN, level,
                         levelTier);
}

void LevelGoalController::OnClickButtonInfoBoost() {
    InfoBoostControll::Open("LEVEL_GOAL");
}

void LevelGoalController::OnClickBtnClose() {
    Base::OnClickBtnClose();
    AfterClose();
}

void LevelGoalController::OnClickBtnOutSide() {
    Base::OnClickBtnOutSide();
    AfterClose();
}

// Runs after the base class has handled the closing. A retry calls the base OnClickBtnClose
// directly and so does not come here: `closeCallBack` is for a player who leaves, not for one who
// plays again.
void LevelGoalController::AfterClose() {
    APIItemMapSupport::ResetPlayFromEasyButton();
    closeCallBack();
}
