/*
 * Runs the win screen's offer to double the level's coins for a rewarded video. A tap locks the
 * buttons and hands the ad controller two callbacks, one for whether a video can show and one for
 * whether it was watched. A watched video credits the coins again, counts the shown amount up,
 * records the event and leaves through OnCLickButtonGreat. The static isWatchAds set on the way is
 * read and cleared by UIGameWinFx.
 */
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/rules/game_utils.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "events/special/special_event_manager.h"
#include "foundation/diagnostics/developer_seam.h"
#include "foundation/time/date_time_utils.h"
#include "foundation/time/time_utils.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/play/gameplay_manager.h"
#include "level/results/level_result.h"
#include "level/results/ui_game_win.h"
#include "level/tutorial/tutorial_manager.h"
#include "progression/rules/api_level_support.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "shop/ads/iron_source_controller.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"

using Gameplay::GameplayManager;

namespace {

constexpr const char* kPlacement = "GameWin";
constexpr const char* kDayKey = "RewardDoubleCoinDay";
constexpr const char* kCountKey = "RewardDoubleCoinCount";
constexpr float kStreakCountWait = 1.05f;

const std::optional<LevelConfigure>& OfferGate() {
    return GameConfigManager::Instance()->tableGlobal->unlock_ads_double;
}

Routine PlayFlySound_CRT() {
    co_await EndOfFrame();
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Sound_Fly_Item);
}

}  // namespace

bool UIGameWin::CanOfferDoubleCoin() {
    // Replays and special events are refused before the debug shortcut, so a debug run skips just
    // the replay flag, the ad check and the feature gate below.
    if (APILevelSupport::IsLevelReplay() || EventSP::SpecialEventManager::IsPlaySpecialEvent()) return false;
    if (DeveloperSeam::IsDebugRun()) return true;
    return !GameplayManager::IsReplayedLevel && IronSourceController::Instance()->IsShowDoubleCoinV2() &&
           GameUtils::IsFeatureUnlocked(OfferGate());
}

// Only a lesson that teaches the video holds Great: without one nothing would ever mark it done, and a win whose video
// is closed early, or has none to show, could then never be left.
bool UIGameWin::IsDoubleCoinTutorialPending() const {
    const std::optional<LevelConfigure>& gate = OfferGate();
    // NumLevel is one higher than the CurrentLevel it stands for: a gate of 5 matches a
    // CurrentLevel of 4. With an empty gate no lesson is pending.
    return btnAds->IsActiveSelf() && gate && gate->NumLevel - 1 == GameplayManager::CurrentLevel &&
           GameplayManager::CurrentClass == 1 && gate->RestID == GameplayManager::CurrentRestaurant &&
           Gameplay::TutorialManager::HasStepFor(Gameplay::TutorialEvent::ShowAdsButton) &&
           !Gameplay::APIManager::Instance()->IsFinishedTutorial(Gameplay::TutorialEvent::ShowAdsButton);
}

void UIGameWin::FixedUpdate() {
    if (!btnAds->IsActiveInTree()) return;
    // Availability can change while the screen is open, so it is polled here. This changes the
    // look alone; the button still takes taps, and OnAdsCanShow explains a failed one.
    const bool ready = IronSourceController::Instance()->IsRewardVideoAvailable(kPlacement);
    btnWatchImg->sprite = ready ? watchAdsSprite_Active : watchAdsSprite_Inactive;
    btnWatchIconImg->sprite = ready ? watchAdsIconSprite_Active : watchAdsIconSprite_Inactive;
    for (const Ref<Text>& label : outlinesText) {
        label->SetEdgeColor(ready ? watchAdsTextOutline_Active : watchAdsTextOutline_Inactive);
    }
}

void UIGameWin::OnClickButtonAds() {
    // Locked until one of the two callbacks unlocks them, so a second tap cannot ask for another
    // video meanwhile.
    SetButtonsInteractable(false);
    AudioManager::Instance()->PlaySoundBtn();
    IronSourceController::Instance()->ShowRewardedVideo2(kPlacement, Bind(&UIGameWin::OnAdsFinished),
                                                         Bind(&UIGameWin::OnAdsCanShow));
}

void UIGameWin::OnAdsCanShow(bool canShow) {
    // When a video can show, the buttons stay locked until OnAdsFinished. The screen may be gone
    // by the time either callback arrives, hence the IsAlive checks.
    if (canShow || !IsAlive()) return;
    SetButtonsInteractable(true);
    if (GameUtils::HasInternet()) {
        UIUtils::NoInternetNotice({}, false, "no_ads_available", "no_available_ads");
    } else {
        UIUtils::NoInternetNotice({}, false, "no_internet_connection", "please_check_internet");
    }
}

void UIGameWin::OnAdsFinished(bool watched) {
    if (!IsAlive()) return;
    SetButtonsInteractable(true);
    if (!watched) return;
    isWatchAds = isWatchedAdsAndNotShowInterAds = true;
    // Credits the level's coins once more; with 40 coins the label below then counts from 40 to
    // 80.
    LevelResult::CreditCoins(GameplayManager::Coin, EVENT_NAME::DOUBLE_COIN);

    const Action countAndLeave = Bind(
        [this] { CountCoins(GameplayManager::Coin, GameplayManager::Coin * 2, Bind(&UIGameWin::OnCLickButtonGreat)); });
    // A streak count gets 1.05 seconds before the doubling starts on the same screen.
    if (isCountWinningStreak) {
        UIUtils::DelayCall(kStreakCountWait, countAndLeave).SetTarget(this);
    } else {
        countAndLeave();
    }
    btnAds->SetActive(false);
    // The buttons were unlocked above, so the group is hidden to keep taps out until the count
    // ends and leaves the screen.
    groupBtn->SetActive(false);
    RecordDoubleCoin();
    StartRoutine(PlayFlySound_CRT());
}

void UIGameWin::RecordDoubleCoin() const {
    DataCommon& common = *DataManager::GetDataModel().common;
    common.SetString(kDayKey, DateTimeUtils::ToShortDateStringExact(TimeUtils::GetStableServerTime()));
    common.SetInt(kCountKey, common.GetInt(kCountKey) + 1);
    Prefs::SetInt(GameplayManager::REWARD_DOUBLE_COIN_COUNT_WIN, 0);

    Json parameters = LevelResult::CoinSplit();
    parameters["level"] = GameAnalyticManager::GetLevelFormat(idRes, tier, level);
    GameAnalyticManager::TrackEvent("LevelWinX2CoinByAds", parameters);
    GameAnalyticManager::CountAds();
    DailyQuestManager::TrackWatchAd();
    GameAnalyticManager::TrackWatchAdsEvent("GAME_WIN");
}
