/*
 * Shows the result of a lost special level and carries out its bookkeeping on the way. OnEnable
 * reads the level from GameplayManager, fills the labels, goal and condition marks, sends the
 * analytics event and credits half the coins. OnShow then plays what is just for the eye: the coin
 * count and the breaking heart. Retry passes the window's hide callback on to the goal popup,
 * while Cancel, the close button included, returns control to the HUD.
 */
#include "events/special/event_sp_ui_game_lose.h"

#include "data/rules/game_utils.h"
#include "events/special/ui_level_goal.h"
#include "foundation/routines/mono_extensions.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "level/hud/ui_manager.h"
#include "level/play/gameplay_manager.h"
#include "level/results/level_result.h"
#include "ui/analytics/event_name.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/hearts/heart_animation.h"
#include "ui/i18n/i18n_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "ui/widgets/wire_button.h"

using Gameplay::GameplayManager;
using Gameplay::PREVIOUS_GAMEPLAY_STATE;

// The two fields marked Optional may be left unset, which is why gridLayoutGroup and imgTypeLevel
// are tested before use.
COMPONENT_FIELDS(EventSP::UIGameLose, Optional(gridLayoutGroup), normalRoot, hardRoot, superHardRoot, txtHardLevel,
                 txtSuperHardLevel, heartAnimation, txtCoinEarn, txtLevel, txtGoal, imgCoinReward,
                 Optional(imgTypeLevel), btnRetry, btnCancel, character, iconDone, iconError, iconTrash, iconBurn,
                 iconCusLeave, iconDoneBurn, iconDoneCus, iconDoneTrash, iconDoneGoal);

namespace EventSP {

void UIGameLose::OnEnable() {
    level = GameplayManager::CurrentLevel;
    tier = GameplayManager::CurrentClass;
    idRes = GameplayManager::CurrentRestaurant;
    // Neither button has a sound of its own.
    WireQuietButton(btnRetry, this, [this] { OnClickBtnRetry(); });
    WireQuietButton(btnCancel, this, [this] { OnClickBtnCancel(); });
    // Has to be set before ShowGoalAndConditions, which copies this label's text to the hard and
    // super hard labels.
    I18nManager::SetLabelTerm(txtLevel, "GamePlay/level_special", {{"LEVEL", level}});
    ShowGoalAndConditions();
    // Half the coins are the player's in the frame that ends the level; the count only shows them.
    coinShown = CeilToInt(GameplayManager::Coin * 0.5);
    // One number serves both the balance and the count-up: 25 coins halve to 12.5, so 13 are
    // credited and 13 are shown.
    LevelResult::CreditCoins(coinShown, EVENT_NAME::GAME_LOSE);
    Base::OnEnable();
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Game_Lose);
    AudioManager::Instance()->ResetMusicGamePlay();
}

void UIGameLose::ShowGoalAndConditions() {
    const Gameplay::GameplayDataRow row = LevelResult::Row();
    // Exactly one of the three roots is on: 1 is hard, 2 is super hard, and any other value counts
    // as normal.
    normalRoot->SetActive(row.hardLvl != 1 && row.hardLvl != 2);
    hardRoot->SetActive(row.hardLvl == 1);
    superHardRoot->SetActive(row.hardLvl == 2);
    txtHardLevel->SetText(txtLevel->GetText());
    txtSuperHardLevel->SetText(txtLevel->GetText());

    // Despite its name this is the goal type of the level, and the GameUtils tests below decode
    // both the goal and its extra conditions from it.
    const int finish = row.isFinish;
    if (imgTypeLevel && GameUtils::IsLevelCoin(finish)) LevelResult::ShowCoinIcon(imgTypeLevel);
    // The first match wins. A coin goal yields null because its icon was set just above, and
    // whatever matches none of the four tests falls through to the rush hour icon.
    const char* icon = GameUtils::IsLevelCoin(finish)       ? nullptr
                       : GameUtils::IsLevelDish(finish)     ? "dish"
                       : GameUtils::IsLevelLike(finish)     ? "like"
                       : GameUtils::IsLevelCustomer(finish) ? "customer_goal_icon"
                                                            : "rushhour";
    const Ref<Gameplay::UIManager> hud = Gameplay::UIManager::Instance();
    if (icon && imgTypeLevel && hud) {
        // If the HUD has no such sprite, the image keeps the one it has.
        if (const Sprite sprite = hud->GetSprite(icon)) imgTypeLevel->sprite = sprite;
    }
    const int point = LevelResult::GoalValue(finish);
    // Reaching the target exactly counts as done: with a target of 20, 19 points show the error
    // mark and 20 the done mark.
    iconDoneGoal->sprite = point < row.winScore ? iconError : iconDone;

    // Shows a condition's row if the level has that condition, and marks it failed if it is what
    // ended the level. The single recorded failure is compared each time, so the other conditions
    // keep the done mark.
    const auto mark = [](Ref<Node> group, Ref<Image> image, bool applies, PREVIOUS_GAMEPLAY_STATE failure, Sprite done,
                         Sprite error) {
        group->SetActive(applies);
        image->sprite = GameplayManager::PreviousGameplayState == failure ? error : done;
    };
    mark(iconBurn, iconDoneBurn, GameUtils::IsLevelNoBurnt(finish), PREVIOUS_GAMEPLAY_STATE::BURNT, iconDone,
         iconError);
    mark(iconCusLeave, iconDoneCus, GameUtils::IsLevelNoCustomerLeave(finish), PREVIOUS_GAMEPLAY_STATE::CUS_LEAVED,
         iconDone, iconError);
    mark(iconTrash, iconDoneTrash, GameUtils::IsLevelNoTrash(finish), PREVIOUS_GAMEPLAY_STATE::TRASHED, iconDone,
         iconError);
    // Runs after the marks, since they decide which children are active. The gap narrows as rows
    // are added: 120 for up to two, 80 for three, 40 for four or more.
    if (gridLayoutGroup) {
        int shown = 0;
        // The child's own flag is counted, so the result doesn't depend on whether the window's
        // parents are active yet.
        for (const Ref<Node>& child : gridLayoutGroup->node().Children()) shown += child->IsActiveSelf() ? 1 : 0;
        gridLayoutGroup->gap = shown > 3 ? 40.0f : shown == 3 ? 80.0f : 120.0f;
    }
    txtGoal->SetText(std::to_string(row.winScore));
    TrackLose(point, finish, row.winScore);
}

// Starts from the common fields of LevelResult::Outcome and adds the goal, the points reached and
// the cause of the loss, the last by name and not by number. The session reset comes last, after
// the event has been sent.
void UIGameLose::TrackLose(int point, int targetType, int targetValue) {
    GameAnalyticManager::SetLastLevelLose(idRes, tier, level);
    Json parameters = LevelResult::Outcome();
    parameters["level"] = GameAnalyticManager::GetLevelFormat(idRes, tier, level);
    parameters["point"] = point;
    parameters["target_type"] = targetType;
    parameters["target_value"] = targetValue;
    parameters["lose_by"] = EnumName(GameplayManager::PreviousGameplayState);
    GameAnalyticManager::TrackEvent("LevelLose", parameters);
    GameAnalyticManager::ResetSessionGameplay();
}

void UIGameLose::OnShow() {
    Base::OnShow();
    LevelResult::ShowCoinIcon(imgCoinReward);
    // Display only: the coins were credited in OnEnable, so closing the window during the count
    // loses nothing.
    UIUtils::OnPlayCountAnimation(0, coinShown, 1, txtCoinEarn);
    heartAnimation->PlayBroken();
    Invoke("RestHeart", 1.5f, [this] {
        // The player may have left within the 1.5 seconds, and a hidden heart isn't animated.
        if (IsActiveInTree()) heartAnimation->PlayIdle();
    });
    character->SetActive(!GameUtils::IsScreenIpad());
}

void UIGameLose::OnClickBtnRetry() {
    // The level and its row are read before the window closes, so the goal popup gets the level
    // just played whatever the closing changes.
    const int played = GameplayManager::CurrentLevel;
    const Gameplay::GameplayDataRow row = LevelResult::Row();
    // The callback is taken out before closing, so that it doesn't run now but goes along with the
    // goal popup that replaces this window.
    const Action kept = onHideCallBack;
    onHideCallBack = {};
    // The Base version is needed because this class overrides OnClickBtnClose with Cancel, which
    // would report the level as left to the HUD.
    Base::OnClickBtnClose();
    if (const auto goal = PopupManager::Open<UILevelGoal>(UIConstants::UILevelGoalSpecialEvent, {}, kept)) {
        goal->SetData(row, played);
        // Backing out of the goal popup ends in the same HUD call as Cancel does here.
        goal->SetOpenByGameLose([] { Gameplay::UIManager::Instance()->OnLevelCompletedPressed_Cancel(); });
    }
}

void UIGameLose::OnClickBtnCancel() {
    Gameplay::UIManager::Instance()->OnLevelCompletedPressed_Cancel();
    // Calling the override instead would come straight back to this method and recurse without
    // end.
    Base::OnClickBtnClose();
}

}  // namespace EventSP
