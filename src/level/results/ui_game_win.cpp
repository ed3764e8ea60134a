/*
 * Runs the window of a won level from its opening until the map takes over. OnEnable reads the
 * played level, then records the win and credits the coins, so the reward does not wait for a
 * button. OnShow handles what needs the window on screen: sorting, the title, the rewards and the
 * coin count. Great fades the backdrop, clears the popups and starts the change to the map; when a
 * scene is unloaded the window sheds its title, characters and fireworks. Static fields carry the
 * result over to the map.
 */
#include "level/results/ui_game_win.h"

#include "data/rules/game_utils.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "events/star_gift/star_gift_box_manager.h"
#include "level/hud/ui_manager.h"
#include "level/play/gameplay_manager.h"
#include "level/results/level_result.h"
#include "level/results/winning_streak_drop_down.h"
#include "level/results/winning_streak_manager.h"
#include "level/tutorial/tutorial_manager.h"
#include "progression/rules/api_level_support.h"
#include "shop/piggy_bank/piggy_bank_drop_down.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/map_view/map_hud_view.h"
#include "ui/map_view/map_view.h"
#include "ui/popups/popup_manager.h"
#include "ui/top_bar/ui_topbar_manager.h"
#include "ui/widgets/drop_down_controller.h"

using Gameplay::GameplayManager;

COMPONENT_FIELDS(UIGameWin, targetAlphaWhenClose, speedFadeBlurWhenClose, recttransformInit, rewardRoot, coinRoot,
                 starRoot, keyRoot, txtCoin, imgTextLevelComplete, groupBtn, btnGreat, btnAds, bubbleInfor, imgStarWin,
                 starImage, sprStarWin, sprStarWinGrey, greyStarSprite, starEffectYellow, starEffectSilver, iconGift,
                 mainChar, characterAnimRoot, dropdownController, Optional(piggyBankDropDown), blurBackground,
                 blurCanvas, fireworkRoots, loading, objCoinStreak, txtCoinStreak, txtCoinEarn, iconCoinAds,
                 btnWatchImg, btnWatchIconImg, watchAdsSprite_Active, watchAdsSprite_Inactive,
                 watchAdsIconSprite_Active, watchAdsIconSprite_Inactive, watchAdsTextOutline_Active,
                 watchAdsTextOutline_Inactive);

namespace {

constexpr const char* kSilverWinsKey = "KeyCoutGameWinGrey";
constexpr float kFireworkSeconds = 3;

// Keeps the per-level completion event to eight levels of restaurants 1 and 4.
bool IsMilestone(int restId, int level) {
    return (restId == 1 || restId == 4) && Contains(std::array{1, 2, 3, 4, 5, 10, 15, 20}, level);
}

}  // namespace

int UIGameWin::TotalWinGrey() {
    return DataManager::GetDataModel().common->GetInt(kSilverWinsKey);
}

bool UIGameWin::IsSilverStar() const {
    return DataManager::GetDataRes(idRes)->IsContainInGameLoseData(level, tier);
}

// The base's wiring is left out on purpose: only the celebration on the map closes this window.
void UIGameWin::OnEnable() {
    MapView::IsBackFromRestaurantScene = true;
    node().SetAnchoredPosition(recttransformInit);
    // Must come before the rest: the star, the tracking, the star gift and the event name of the
    // coins use the level, restaurant or replay flag it sets.
    ReadLevel();
    btnGreat->onClick.RemoveAll(this);
    btnGreat->onClick.Add(this, &UIGameWin::OnCLickButtonGreat);
    btnAds->onClick.RemoveAll(this);
    btnAds->onClick.Add(this, &UIGameWin::OnClickButtonAds);

    btnAds->SetActive(CanOfferDoubleCoin());
    LevelResult::ShowCoinIcon(iconCoinAds);
    ShowStar();
    iconGift->SetActive(false);
    TrackWin();
    StarGiftBoxManager::AddStar(idRes);
    mainChar->SetActive(!GameUtils::IsScreenIpad());
    isWinLevel = true;
    Invoke("StopFireworks", kFireworkSeconds, [this] {
        for (const Ref<Particles>& firework : fireworkRoots) firework->Stop();
    });
    // The coins are booked here, so the count shown later is display only. The event name keeps
    // replays apart from first wins.
    LevelResult::CreditCoins(GameplayManager::Coin, IsReplayLevel ? EVENT_NAME::REPLAY_LEVEL : EVENT_NAME::GAME_WIN);
    // Clears what an earlier win may have left in this static flag.
    isWatchedAdsAndNotShowInterAds = false;
}

void UIGameWin::ReadLevel() {
    const LevelConfigure played = LevelResult::PlayedLevel();
    IsReplayLevel = isWinRePlay = APILevelSupport::IsLevelReplay();
    idRes = played.RestID;
    level = lvWin = played.NumLevel;
    tier = played.Class;
    // A replay updates lvWin but leaves tierWin at the tier of the last win that was not a replay.
    if (!IsReplayLevel) tierWin = tier;
}

void UIGameWin::ShowStar() {
    const bool silver = IsSilverStar();
    (silver ? starEffectYellow : starEffectSilver)->SetActive(false);
    imgStarWin.front()->sprite = silver ? sprStarWinGrey : sprStarWin;
    if (!silver) return;
    starImage->sprite = greyStarSprite;
    // The stored count goes from 0 to 1 to 2 and then stays, so it tells the first silver stars
    // apart but is no total.
    if (TotalWinGrey() <= 1) DataManager::GetDataModel().common->SetInt(kSilverWinsKey, TotalWinGrey() + 1);
}

void UIGameWin::TrackWin() const {
    GameAnalyticManager::SetLastLevelWin(idRes, tier, level);
    GameAnalyticManager::TrackEvent("LevelWin", LevelResult::Summary());
    GameAnalyticManager::TrackEvent("LevelWin_detail", LevelResult::Detail());
    if (!IsMilestone(idRes, GameplayManager::CurrentLevel)) return;
    GameAnalyticManager::TrackEvent(Format("Rest{0}_Level{1}_Completed", idRes, GameplayManager::CurrentLevel),
                                    {{"level", GameAnalyticManager::GetLevelFormat(idRes, tier, level)}});
}

void UIGameWin::Start() {
    MapView::IsBackFromRestaurantScene = true;
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Game_Win);
    AudioManager::Instance()->ResetMusicGamePlay();
    // Paired with the removal in OnSceneUnloaded, which makes the handler act on the first unload
    // only.
    Scenes::Unloaded().Add(this, &UIGameWin::OnSceneUnloaded);
    outlinesText = btnAds->node().GetComponentsInChildren<Text>(true);
}

void UIGameWin::OnShow() {
    MapView::IsBackFromRestaurantScene = true;
    btnAds->SetEnabled(false);
    btnGreat->SetEnabled(false);
    // Wraps the caller's callback, which still runs first, and then enables the buttons. It is set
    // before Base::OnShow so that the showing started there finds the wrapper.
    onShowCallBack = [opener = onShowCallBack, ads = btnAds, great = btnGreat] {
        opener();
        ads->SetEnabled(true);
        great->SetEnabled(true);
    };
    Base::OnShow();
    SortBackdrop();
    StartRoutine(ShowRewards_CRT());
    PlayTitle();
    if (const auto dropDown = WinningStreakDropDown::Instance()) dropDown->ShowEffectWin();
}

// The window has its own order only once it is shown.
void UIGameWin::SortBackdrop() {
    // The backdrop goes two steps below the window and the fireworks one, so they burst between
    // the two: for a window at 10, the backdrop is at 8 and the fireworks at 9.
    blurCanvas->SetSorting(uiCanvas->sortingLayer, uiCanvas->sortingOrder - 2);
    for (const Ref<Particles>& firework : fireworkRoots) {
        for (const Ref<Particles>& emitter : firework->node().GetComponentsInChildren<Particles>(true)) {
            emitter->SetSorting(uiCanvas->sortingLayer, uiCanvas->sortingOrder - 1);
        }
    }
}

Routine UIGameWin::ShowRewards_CRT() {
    // Both groups are scaled to nothing before the wait, so they are not seen until they pop in
    // together half a second later.
    rewardRoot->SetLocalScale(0);
    groupBtn->SetLocalScale(0);
    co_await WaitRealSeconds(0.5f);
    groupBtn->SetActive(true);
    coinRoot->SetActive(true);
    starRoot->SetActive(true);
    // A key level shows its key on the first win, not on a replay.
    keyRoot->SetActive(LevelResult::Row().isKey == 1 && !IsReplayLevel);
    for (const Ref<Node>& group : {groupBtn, rewardRoot})
        Tween::Scale(group, 1, 0.5f).SetEase(Ease::OutBack).SetRealTime();
}

void UIGameWin::PlayTitle() {
    Node& title = imgTextLevelComplete->node();
    // The title starts at height 0 and 0.6 of its size, grows for 0.25 s, then bounces up to 300
    // within a second. The coins begin to count 0.2 s after that, about 1.45 s from the start.
    title.SetAnchoredPosition({title.AnchoredPosition().x, 0});
    title.SetLocalScale(0.6f);
    Tween::Sequence()
        .Append(Tween::Scale(title, 1, 0.25f).SetEase(Ease::Linear))
        .Append(Tween::MoveAnchoredY(title, 300, 1).SetEase(Ease::OutBounce))
        .SetRealTime()
        .SetTarget(this)
        .OnComplete(Bind([this] {
            UIUtils::DelayCall(0.2f, Bind([this] { CountCoins(0, GameplayManager::Coin); })).SetTarget(this);
            // The tutorial is told of the popup only when the video button can be pressed at that
            // moment.
            if (btnAds->IsActiveSelf() && btnAds->IsInteractable()) Gameplay::TutorialManager::OnShowedCompletedPopup();
        }));
}

void UIGameWin::CountCoins(int from, int to, Action onComplete) {
    UIUtils::OnPlayCountAnimation(from, to, 0.7f, txtCoin, "", onComplete);
}

void UIGameWin::SetScoreEarnWinningStreak() {
    // Stays true through both counts and the pause between them. With 100 coins before the bonus
    // and 120 in total, the text runs to 100 in 1.5 s, rests 0.5 s and reaches 120 in another 0.5
    // s, where ShowStreakBonus clears the flag.
    isCountWinningStreak = true;
    UIUtils::OnPlayCountAnimation(0, WinningStreakManager::GetCoinEarnBefore(), 1.5f, txtCoinEarn, "", Bind([this] {
                                      UIUtils::DelayCall(0.5f, Bind(&UIGameWin::ShowStreakBonus)).SetTarget(this);
                                  }));
}

void UIGameWin::ShowStreakBonus() {
    UIUtils::OnPlayCountAnimation(WinningStreakManager::GetCoinEarnBefore(), GameplayManager::Coin, 0.5f, txtCoinEarn,
                                  "", Bind([this] { isCountWinningStreak = false; }));
    const int percent = WinningStreakManager::GetCoinBonusBefore();
    // Without a bonus the percent tag stays hidden, but the count above has started all the same,
    // so the flag is still cleared.
    if (percent < 1) return;
    txtCoinStreak->SetText(Format("{}%", percent));
    objCoinStreak->SetActive(true);
    // Holds the tag itself, so hiding it does not go through the window.
    Tween::MoveLocalY(objCoinStreak, 60, 1).SetRelative().SetRealTime().OnComplete([tag = objCoinStreak] {
        tag->SetActive(false);
    });
}

void UIGameWin::OnPointerDown(const Pointer&) {
    bubbleInfor->SetActive(false);
}

void UIGameWin::SetButtonsInteractable(bool interactable) {
    btnGreat->SetInteractable(interactable);
    btnAds->SetInteractable(interactable);
}

void UIGameWin::OnCLickButtonGreat() {
    // While the double-coins tutorial is pending, Great does nothing, not even the click sound.
    if (IsDoubleCoinTutorialPending()) return;
    // Both buttons are locked before Leave_CRT starts, so a second tap cannot start it again or
    // open a video on the way out.
    SetButtonsInteractable(false);
    Tween::Scale(groupBtn, 0, 0.5f).SetEase(Ease::InBack).SetRealTime();
    AudioManager::Instance()->PlaySoundBtn();
    if (idRes == 1 && level <= 5) {
        GameAnalyticManager::TrackEvent(
            Format("LVL_{}_GREAT", GameAnalyticManager::GetLevelFormat2(level, tier, idRes)));
    }
    StartRoutine(Leave_CRT());
    if (piggyBankDropDown) piggyBankDropDown->StopAllEffects();
}

Routine UIGameWin::Leave_CRT() {
    dropdownController->HideAnim();
    // Adds speed times frame time: from 0 at 0.8 per second, a target of 0.8 takes about one
    // second. The speed must be above zero, or a backdrop below its target would never let the
    // loop end.
    while (blurBackground->Alpha() < targetAlphaWhenClose) {
        blurBackground->SetAlpha(blurBackground->Alpha() + speedFadeBlurWhenClose * Clock::DeltaTime());
        co_await NextFrame();
    }
    // The loading cover goes up before the popups are cleared and the change to the map begins.
    loading->SetActive(true);
    PopupManager::Instance()->ClearAllPopWindows();
    Gameplay::UIManager::Instance()->OnLevelCompletedPressed_Great();
}

void UIGameWin::OnSceneUnloaded(const std::string&) {
    // Unsubscribes first, so later unloads do not reach this window. The window itself stays; just
    // its title, drop-down, characters and fireworks go.
    Scenes::Unloaded().Remove(this, &UIGameWin::OnSceneUnloaded);
    imgTextLevelComplete->SetActive(false);
    dropdownController->SetActive(false);
    characterAnimRoot->SetActive(false);
    for (const Ref<Particles>& firework : fireworkRoots) {
        firework->Stop();
        firework->SetActive(false);
    }
}

void UIGameWin::OnHide(Action) {
    Base::OnHide();
}

void UIGameWin::OnDestroy() {
    Base::OnDestroy();
    // The top bar and the map buttons may be absent when this window is destroyed, so both are
    // checked. The top bar is also left alone while a gift box is active.
    const Ref<UITopbarManager> topBar = UITopbarManager::Instance();
    if (topBar && !UIUtils::AnyGiftBoxActive()) topBar->UpdateTopBarState();
    if (const auto mapButtons = MapHudView::Instance()) mapButtons->OnWinClose();
}
