/*
 * Runs the lose screen. OnEnable stores the restaurant, level and tier, which the later steps use
 * as keys, then fills in the title, booster hint, goal and conditions and sends the analytics.
 * OnShow plays the heart and pays the coins, while Start records the loss, resets the streak and
 * may hold input back for a booster offer. Once a scene is unloaded the heart and some other parts
 * are hidden, and OnDestroy clears away the notes still open.
 */
#include "level/results/ui_game_lose.h"

#include "data/config/game_config_manager.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "events/golden_box/golden_box_manager.h"
#include "events/recipes/event_cl_event_manager.h"
#include "events/special/special_event_manager.h"
#include "foundation/events/event_manager.h"
#include "level/boosters/boost_recommend_logic.h"
#include "level/boosters/table_recommend_boost.h"
#include "level/boosters/using_pre_play_boost.h"
#include "level/hud/ui_manager.h"
#include "level/play/gameplay_manager.h"
#include "level/results/level_result.h"
#include "level/results/winning_streak_drop_down.h"
#include "level/results/winning_streak_manager.h"
#include "progression/rules/api_level_support.h"
#include "shop/dynamic_offers/dynamic_offers_recommended_boosters.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/effects/ui_coin_fly_anim.h"
#include "ui/facade/ui_utils.h"
#include "ui/guide/tutorial_map_view.h"
#include "ui/hearts/heart_animation.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/tips/msg_indicator_controller.h"
#include "upgrades/offers/upgrade_recommend_bubble.h"
#include "upgrades/rules/upgrade_manager.h"

using Gameplay::GameplayManager;
using Gameplay::PREVIOUS_GAMEPLAY_STATE;

COMPONENT_FIELDS(UIGameLose, title, normalRoot, hardRoot, superHardRoot, txtLevel, txtHardLevel, txtSuperHardLevel,
                 character, heartAnimation, propertyGroup, Optional(imgTypeLevel), txtGoal, groupNoBurn, iconNoBurnDone,
                 iconNoBurnNotDoneYet, groupNoCusLeave, iconNoCusLeaveDone, iconNoCusLeaveNotDoneYet, groupNoTrash,
                 iconNoTrashDone, iconNoTrashNotDoneYet, boostNoBurn, boostDoubCoin, boostTime, boostCombo,
                 boostHappyHand, recomentPan, recomentX2, recomentTime, buttonRoot, btnRootRect, btnRetry, btnCancel,
                 btnUpgrade, btnInforBoost, btnHelp, Optional(txtCoinEarn), txtCoinTopBar, imgCoinReward, coinBarRoot,
                 sourceCoinAnim, targetCoinAnim, coinFly, rootCoinImages, upgradeRedDotMain, upgradeRedDotIpad,
                 lightAnim, redDot, txtRedDotUpgrade, objTutUpgrade, Optional(objBubbleTutUpgrade),
                 objBubbleTutUpgradeIpad, btnTutUpgrade, txtTutUpgrdeIpad, Optional(currentRecommendBubble));

namespace {

constexpr int kLossesBeforeHelp = 4;
constexpr float kLoneGoalSpacing = 250;

// By difficulty.
constexpr const char* kTitleTerms[] = {"GamePlay/game_lose_format", "GamePlay/game_lose_hard_format",
                                       "GamePlay/game_game_superhard_format"};
// Needs the same order as the table above and the labels in ShowTitle, since one difficulty from 0
// to 2 indexes them all.
constexpr const char* kReplayTitleTerms[] = {"GamePlay/game_lose_replay_format",
                                             "GamePlay/game_lose_hard_replay_format",
                                             "GamePlay/game_game_superhard_replay_format"};

// The coin picture depends on the restaurant, the others come from the HUD. Without a HUD or a
// matching sprite the icon keeps the picture it has, and an unmatched kind asks for "rushhour".
void ShowGoalIcon(Ref<Image> icon, int isFinish) {
    if (GameUtils::IsLevelCoin(isFinish)) return LevelResult::ShowCoinIcon(icon);
    const char* name = GameUtils::IsLevelDish(isFinish)       ? "dish"
                       : GameUtils::IsLevelLike(isFinish)     ? "like"
                       : GameUtils::IsLevelCustomer(isFinish) ? "customer_goal_icon"
                                                              : "rushhour";
    const Ref<Gameplay::UIManager> hud = Gameplay::UIManager::Instance();
    if (const Sprite sprite = hud ? hud->GetSprite(name) : Sprite()) icon->sprite = sprite;
}

// The failure argument is the one end state that breaks this condition. A level that ended in
// BURNT shows notDone for the burn condition, while the other groups, if they apply, show done.
void ShowCondition(Ref<Node> group, Ref<Node> done, Ref<Node> notDone, bool applies, PREVIOUS_GAMEPLAY_STATE failure) {
    const bool failed = GameplayManager::PreviousGameplayState == failure;
    group->SetActive(applies);
    done->SetActive(!failed);
    notDone->SetActive(failed);
}

}  // namespace

void UIGameLose::OnEnable() {
    instance_ = this;
    // These fields must be set before the rest runs: the title and the tracking read them, and so
    // do the loss counters in Start.
    const LevelConfigure played = LevelResult::PlayedLevel();
    idRes = played.RestID;
    level = played.NumLevel;
    tier = played.Class;
    WireButtons();

    const Gameplay::GameplayDataRow row = LevelResult::Row();
    ShowTitle(row.hardLvl);
    RecommendBoost(row.isFinish);
    ShowGoal(row);
    ShowConditions(row.isFinish);
    TrackLose();

    TutorialMapView::checkInitTutorialCondition(false);
    if (GameUtils::IsScreenIpad()) character->SetActive(false);
    Base::OnEnable();
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Game_Lose);
    AudioManager::Instance()->ResetMusicGamePlay();
    btnUpgrade->SetActive(UpgradeManager::IsUnlockUpgrade());
    DynamicOffersRecommendedBoosters::OnGameLose();
}

void UIGameLose::ShowTitle(int hardLvl) {
    // Values other than 1 and 2 count as normal, which also keeps the index inside the three-entry
    // tables.
    const int difficulty = hardLvl == 1 || hardLvl == 2 ? hardLvl : 0;
    normalRoot->SetActive(difficulty == 0);
    hardRoot->SetActive(difficulty == 1);
    superHardRoot->SetActive(difficulty == 2);
    const Ref<Text> labels[] = {txtLevel, txtHardLevel, txtSuperHardLevel};
    // A replay is tested first, so it wins over a special event, and its title names no tier.
    if (APILevelSupport::IsLevelReplay()) {
        I18nExtension::SetTextI18n(labels[difficulty], kReplayTitleTerms[difficulty], {{"LEVEL", level}});
    } else if (EventSP::SpecialEventManager::IsPlaySpecialEvent()) {
        I18nExtension::SetTextI18n(txtLevel, "GamePlay/level_special", {{"LEVEL", level}});
    } else {
        I18nExtension::SetTextI18n(labels[difficulty], kTitleTerms[difficulty], {{"LEVEL", level}, {"TIER", tier}});
    }
}

// The table row for the goal type lists boosters by preference, and the first usable one is
// highlighted. With COMBO, TEFLON and FLASH_FRY listed, COMBO is passed over because it has no
// choice here, a locked TEFLON is too, and FLASH_FRY gets the ribbon.
void UIGameLose::RecommendBoost(int isFinish) {
    struct Choice {
        BOOST_TYPE type;
        Ref<UsingPrePlayBoost> toggle;
        Ref<Node> ribbon;
    };
    const std::vector<Choice> choices = {{BOOST_TYPE::MONEY_MAKER, boostDoubCoin, recomentX2},
                                         {BOOST_TYPE::TEFLON, boostNoBurn, recomentPan},
                                         {BOOST_TYPE::FLASH_FRY, boostTime, recomentTime}};
    // Cleared before the early returns, so that no ribbon is left showing when nothing can be
    // recommended.
    for (const Choice& choice : choices) choice.ribbon->SetActive(false);

    const auto table = GameConfigManager::Instance()->tableRecommendBoost;
    if (!table) return;
    const RecommendData* row = FindIf(table->config, [&](const RecommendData& data) { return data.type == isFinish; });
    if (!row) return;
    for (const BOOST_TYPE type : row->recommend) {
        const Choice* choice = FindIf(choices, [&](const Choice& candidate) { return candidate.type == type; });
        if (!choice || !GameUtils::IsBoostUnlocked(type) || choice->toggle->HasUnlimit()) continue;
        choice->toggle->UpdateHandAnim(BoostRecommendLogic::NeedShowHandAnim(idRes));
        choice->toggle->HightLight();
        choice->ribbon->SetActive(true);
        return;
    }
}

void UIGameLose::ShowGoal(const Gameplay::GameplayDataRow& row) {
    if (imgTypeLevel) ShowGoalIcon(imgTypeLevel, row.isFinish);
    const int current = LevelResult::GoalValue(row.isFinish);
    cachedGoalText = Format("{}/{}", current, row.winScore);
    // Meeting the target exactly counts as reached: 29 of 30 is short, 30 of 30 is not. A level
    // lost for another reason can thus show its goal as reached.
    const char* term = current < row.winScore ? "GamePlay/goal_not_reach_target" : "GamePlay/goal_reach_target";
    I18nExtension::SetTextI18n(txtGoal, term, {{"NUM1", current}, {"NUM2", row.winScore}});
}

void UIGameLose::ShowConditions(int isFinish) {
    const bool noBurn = GameUtils::IsLevelNoBurnt(isFinish);
    const bool noLeave = GameUtils::IsLevelNoCustomerLeave(isFinish);
    const bool noTrash = GameUtils::IsLevelNoTrash(isFinish);
    ShowCondition(groupNoBurn, iconNoBurnDone, iconNoBurnNotDoneYet, noBurn, PREVIOUS_GAMEPLAY_STATE::BURNT);
    ShowCondition(groupNoCusLeave, iconNoCusLeaveDone, iconNoCusLeaveNotDoneYet, noLeave,
                  PREVIOUS_GAMEPLAY_STATE::CUS_LEAVED);
    ShowCondition(groupNoTrash, iconNoTrashDone, iconNoTrashNotDoneYet, noTrash, PREVIOUS_GAMEPLAY_STATE::TRASHED);
    // With no condition group on show the goal stands alone and gets a fixed gap; otherwise the
    // layout's own gap is left as it is.
    if (!noBurn && !noLeave && !noTrash) propertyGroup->gap = kLoneGoalSpacing;
}

// Both reports are built and sent before the session is reset, so the reset has to stay last.
void UIGameLose::TrackLose() const {
    GameAnalyticManager::SetLastLevelLose(idRes, tier, level);
    Json summary = LevelResult::Summary();
    summary["lose_by"] = EnumName(GameplayManager::PreviousGameplayState);
    GameAnalyticManager::TrackEvent("LevelLose", summary);
    GameAnalyticManager::TrackEvent("LevelLose_detail", LevelResult::Detail());
    GameAnalyticManager::ResetSessionGameplay();
}

void UIGameLose::OnShow() {
    Base::OnShow();
    BreakHeart();
    // Set before the payment below, so the bar starts from the old balance; the payment itself
    // doesn't tell the counters.
    txtCoinTopBar->SetText(Strings::ToString(DataManager::GetRestaurantCoins(idRes)));
    CreditCoins();
    Layout::Rebuild(*btnRootRect);
    UIUtils::DelayCall(0.25f, Bind(&UIGameLose::CheckUpgradeReminder)).SetTarget(this);
}

void UIGameLose::BreakHeart() {
    if (!IsActiveInTree()) return;
    heartAnimation->PlayBroken();
    // The window may have been hidden during these 1.5 seconds, hence the second check before the
    // heart goes idle.
    Invoke("RestHeart", 1.5f, [this] {
        if (IsActiveInTree()) heartAnimation->PlayIdle();
    });
}

void UIGameLose::CreditCoins() {
    // Display and payment go together: a layout without this label does neither, and coinEarned
    // keeps its value.
    if (!txtCoinEarn) return;
    for (const Ref<Image>& icon :
         {imgCoinReward, targetCoinAnim->GetComponent<Image>(), coinFly->skeleton.As<Image>()}) {
        if (icon) LevelResult::ShowCoinIcon(icon);
    }
    // Half the level's coins, rounded up: 25 give 13, 1 gives 1 and 0 gives 0.
    coinEarned = CeilToInt(GameplayManager::Coin * 0.5);
    UIUtils::OnPlayCountAnimation(0, coinEarned, 1, txtCoinEarn, "+");
    LevelResult::CreditCoins(coinEarned, EVENT_NAME::GAME_LOSE);
}

void UIGameLose::Start() {
    // Stored in the restaurant's own data, so the key needs only level and tier, such as "12_2".
    // LoseCount builds the same key, and the two formats must change together.
    DataManager::GetDataRes(idRes)->SetNumLoseData(Format("{}_{}", level, tier), LoseCount() + 1);
    UpdateRedDotUpgrade();
    ShowRecommendBubble();
    upgradeRedDotIpad->SetActive(GameUtils::IsScreenIpad());
    // The dot was drawn once above; these two events redraw it when upgrades change while the
    // screen is open.
    EventManager::onUpgradeItem.Add(this, &UIGameLose::UpdateRedDotUpgrade);
    EventManager::onUpgradeRedDot.Add(this, &UIGameLose::UpdateRedDotUpgrade);

    if (const auto dropDown = WinningStreakDropDown::Instance()) dropDown->ShowEffectLose();
    WinningStreakManager::ResetStreak();
    GoldenBoxManager::CheckSetKeyFirstTime();
    EventCL::EventManager::ResetCacheCollected();
    CountLoss();
    lvGameLose = level;
    Scenes::Unloaded().Add(this, &UIGameLose::OnSceneUnloaded);
    // Comes after the loss has been recorded, as it may block input for a while.
    HoldForBoosterOffer();
}

int UIGameLose::LoseCount() const {
    return DataManager::GetDataRes(idRes)->GetNumLoseData(Format("{}_{}", level, tier));
}

// This count stays on the device, and only decides when support is offered.
void UIGameLose::CountLoss() {
    // Unlike the key in the restaurant's data, this one includes the restaurant, because the
    // preferences are shared by all of them.
    const std::string key = Format("KeyCountGameLoselv_{}_{}_{}", idRes, level, tier);
    const int losses = Prefs::GetInt(key) + 1;
    Prefs::SetInt(key, losses);
    // The count already includes this loss, so help appears from the fifth loss of the same level
    // and tier.
    btnHelp->SetActive(losses > kLossesBeforeHelp);
}

void UIGameLose::HoldForBoosterOffer() {
    const std::vector<BOOST_TYPE> offered = DynamicOffersRecommendedBoosters::IsMeetCondition();
    // An empty list or a leading BOOST_TYPE_COUNT means there is nothing to offer, and input stays
    // free.
    if (offered.empty() || offered.front() == BOOST_TYPE::BOOST_TYPE_COUNT) return;
    // TakesInput reads this flag, so the player can't act in the 1.5 seconds before the offer. It
    // is cleared just before the popup is checked, whether or not one then opens.
    disableAllInteractions = true;
    UIUtils::DelayCall(1.5f, Bind([this] {
                           disableAllInteractions = false;
                           DynamicOffersRecommendedBoosters::CheckAndShowPopup();
                       }))
        .SetTarget(this);
}

void UIGameLose::OnSceneUnloaded(const std::string&) {
    // Removes itself first, so only the first unload after Start is acted on, whichever scene that
    // is.
    Scenes::Unloaded().Remove(this, &UIGameLose::OnSceneUnloaded);
    heartAnimation->SetActive(false);
    for (const Ref<Node>& part : {title, character, coinBarRoot}) part->SetActive(false);
}

void UIGameLose::OnHide(Action) {
    Base::OnHide();
}

void UIGameLose::OnDestroy() {
    // The list is emptied before its notes are destroyed, so it never holds a note that is already
    // being removed. Notes that have gone by themselves are skipped.
    for (const Ref<MsgIndicatorController>& note : std::exchange(list_msg, {})) {
        if (note) Destroy(note->node());
    }
    Base::OnDestroy();
}
