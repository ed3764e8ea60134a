/*
 * Wires the buttons of the lose window and carries out what they start. Retry, cancel and upgrade
 * share one path: the handler asks TakesInput, then Leave shrinks the buttons and, if the run
 * earned coins, FlyCoins sends them to the top bar before the chosen action runs. RetryLevel
 * closes this window and opens the goal window for the same level, and the upgrade window gets it
 * as its retry callback. Info and help leave this window in place.
 */
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "level/goal/level_goal_controller.h"
#include "level/hud/ui_manager.h"
#include "level/play/gameplay_manager.h"
#include "level/results/coin_shower.h"
#include "level/results/level_result.h"
#include "level/results/ui_game_lose.h"
#include "progression/rules/api_level_support.h"
#include "support/ai_help_service_manager.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/effects/ui_coin_fly_anim.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/wire_button.h"
#include "upgrades/offers/upgrade_recommend_bubble.h"
#include "upgrades/screen/ui_upgrade.h"
#include "upgrades/screen/upgrade_controller.h"

using Gameplay::GameplayManager;

namespace {

constexpr float CURVE_CONTROL_LENGTH_MOD = 0.15f;
// Counted from the landing of the last coin. The final count on the top bar takes 0.7 s of it, so
// the finished total stays in view for about half a second.
constexpr float kClosingWait = 1.2f;
constexpr const char* kHardLevelFaq = "27";

// The bend is 15% of the distance, so the curve keeps its proportions over short and long flights.
// From (0, 0) to (100, 0) the bend is 15 and the points are (35, 0), (0, 15), (50, 0), (100, 0),
// (20, 0), (100, -15).
std::vector<Vec2> CoinPath(Vec2 from, Vec2 to) {
    const float bend = CURVE_CONTROL_LENGTH_MOD * Distance(from, to);
    const Vec2 middle = (from + to) / 2;
    return {middle - Vec2{bend, 0}, from + Vec2{0, bend}, middle, to, middle - Vec2{2 * bend, 0}, to - Vec2{0, bend}};
}

void LeaveForMap() {
    Gameplay::UIManager::Instance()->OnLevelCompletedPressed_Cancel();
}

}  // namespace

// Only Help clicks; the other ways on are heard through what they open.
void UIGameLose::WireButtons() {
    const auto wire = [this](Ref<Button> button, Action handler) {
        // Dropping this window's earlier handlers first keeps a second wiring from running the
        // action twice per click.
        button->onClick.RemoveAll(this);
        button->onClick.Add(this, handler);
    };
    wire(btnRetry, [this] {
        if (!TakesInput()) return;
        btnRetry->SetInteractable(false);
        Leave([this] { RetryLevel(BOOST_TYPE::BOOST_TYPE_COUNT); });
    });
    wire(btnCancel, [this] {
        if (!TakesInput()) return;
        btnCancel->SetInteractable(false);
        // Captures nothing, so it does not depend on this window while the open popups are being
        // cleared.
        Leave([] {
            PopupManager::Instance()->ClearAllPopWindows();
            LeaveForMap();
        });
    });
    wire(btnUpgrade, [this] { OnClickBtnUpgrade(); });
    wire(btnTutUpgrade, [this] { OnClickBtnUpgrade(); });
    wire(btnInforBoost, [this] {
        if (disableAllInteractions) return;
        PopupManager::Open(UIConstants::UIInfoBoost);
        GameAnalyticManager::TrackEvent("SHOW_INFO_BOOST", {{"location", "GAME_LOSE"}});
    });
    WireButton(btnHelp, this, &UIGameLose::OnClickBtnHelp);
}

void UIGameLose::OnClickBtnUpgrade() {
    if (!TakesInput()) return;
    objTutUpgrade->SetActive(false);
    objBubbleTutUpgradeIpad->SetActive(false);
    Leave([this] { OpenUpgrade(); });
}

// With no coins to show, the action runs inside this call, while the buttons have only begun to
// shrink. Otherwise it waits for the shower and the closing wait.
void UIGameLose::Leave(Action action) {
    Tween::Scale(buttonRoot, 0, 0.5f).SetEase(Ease::InBack).SetRealTime();
    btnCancel->SetActive(false);
    if (coinEarned < 1) return action();
    // The buttons take half a second to shrink, and a second tap would start a second way out.
    isLeaving = true;
    FlyCoins([this, action] {
        // Cleared before the action, because opening the upgrades does not itself close this
        // window, which may be used again.
        isLeaving = false;
        action();
    });
}

void UIGameLose::FlyCoins(Action onLanded) {
    FadeOutReward(rootCoinImages, txtCoinEarn);
    txtGoal->SetText(cachedGoalText);
    Tween::Fade(txtGoal, 0, 0.5f);
    // The earned coins are already in the stored balance, so the display starts below it. With 500
    // stored and 30 earned it starts at 470; if ten coins fly, nine raise it to 479 and the last
    // one counts on to 500.
    coinFrom = DataManager::GetRestaurantCoins(idRes) - coinEarned;
    const auto onArrive = Bind([this, onLanded](bool isLast, int stored) {
        BumpOnLanding(coinBarRoot);
        if (!isLast) return txtCoinTopBar->SetText(Strings::ToString(++coinFrom));
        UIUtils::OnPlayCountAnimation(coinFrom, stored, 0.7f, txtCoinTopBar);
        // A later Leave then finds nothing to fly and goes straight to its action.
        coinEarned = 0;
        Invoke("Leave", kClosingWait, onLanded);
    });
    StartRoutine(PlayCoinShower({.coinFly = coinFly,
                                 .parent = node(),
                                 .amount = coinEarned,
                                 .source = sourceCoinAnim->Position(),
                                 .target = targetCoinAnim->Position(),
                                 .path = CoinPath,
                                 .onArrive = onArrive}));
}

void UIGameLose::OpenUpgrade() {
    // The upgrade window is the current screen; the older one is still served when it is what opens.
    const auto selectRecommended = [bubble = currentRecommendBubble](Ref<UIPopWindows> window) {
        if (!bubble || !bubble->currentUpgradeData) return;
        const int item = bubble->currentUpgradeData->id;
        if (const Ref<UIUpgrade> screen = window.As<UIUpgrade>())
            return screen->FocusOnItemAndForceRecommendedItem(item);
        if (const Ref<UpgradeController> screen = window.As<UpgradeController>()) screen->AutoSelectItem(item, true);
    };
    const Action retry = Bind([this] {
        // The upgrade window may call this long after it was opened, so the window is checked
        // before it is used.
        if (IsAlive()) RetryLevel(BOOST_TYPE::BOOST_TYPE_COUNT);
    });
    UIUtils::OpenUpgrade(idRes, retry, UpgradeTab::Invalid, false, selectRecommended, POPUP_SHOW_TYPE::CLICK_OPEN,
                         level, tier);
    if (currentRecommendBubble) currentRecommendBubble->SetActive(false);
    GameAnalyticManager::TrackEvent("BTN_UPGRADE_GAMELOSE");
}

void UIGameLose::RetryLevel(BOOST_TYPE boost, Action onClaimed) {
    // Level, tier, row and menu are read before the close below, so the goal window gets the level
    // just played whatever closing changes.
    const int retriedLevel = GameplayManager::CurrentLevel;
    const int retriedTier = GameplayManager::CurrentClass;
    const Gameplay::GameplayDataRow row = LevelResult::Row();
    const Gameplay::MenuDataRow* menu = Gameplay::GameplayDataManager::Instance()->CurrentMenuDataRow();
    OnClickBtnClose();
    const auto goal = PopupManager::Open<LevelGoalController>(UIConstants::UILevelGoal, {}, onHideCallBack);
    // This window is already closed here; without the goal window the player would have nowhere to
    // go but the map.
    if (!goal) return LeaveForMap();
    goal->SetData(row, retriedLevel, retriedTier, APILevelSupport::levelReplay, menu);
    goal->SetOpenByGameLose(LeaveForMap);
    goal->PlayClaimEffectBoostOffer(boost, onClaimed);
}

void UIGameLose::OnClickBtnHelp() {
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    if (!AIHelpServiceManager::hasNewMessage) return AIHelpServiceManager::ShowFAQsWithConfig1(kHardLevelFaq);
    AIHelpServiceManager::ShowConversationWithConfig();
    AIHelpServiceManager::Reset();
}
