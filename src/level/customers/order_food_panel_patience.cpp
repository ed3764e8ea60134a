/*
 * Drives the patience bar from a countdown. OnSetupLevel works out the start value and the fill
 * per step that the panels share, so it must run before an order's RunBar. Each step sets the
 * fill, and the mood is read back from that fill to choose the colour and inform CustomersManager.
 * At zero the order times out, at once or after a grace time in which it can still be served.
 * Refills restart the countdown, while happy hour and lollipops hold it.
 */
#include "foundation/diagnostics/developer_seam.h"
#include "kitchen/config/configs_manager.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "level/customers/customers_manager.h"
#include "level/customers/fix_scale_order_food.h"
#include "level/customers/order_food_panel.h"
#include "level/play/gameplay_manager.h"
#include "level/tutorial/tutorial_manager.h"

namespace Gameplay {
namespace {

constexpr float kJustAngry = 0.01f;
constexpr float kRedOutlineBelow = 0.2f;
constexpr float kFlashSeconds = 0.4f;
constexpr int kFlashes = 1000;
constexpr float kGlowSeconds = 1;
constexpr float kBarHeight = 168;

float SadThreshold() {
    return ConfigsManager::Instance()->OrderPanelTimeBar(true).value_1;
}

float AngryThreshold() {
    return ConfigsManager::Instance()->OrderPanelTimeBar(false).value_1;
}

bool IsMode(MODE_GAMEPLAY mode) {
    return GameplayManager::Instance()->IsMode(mode);
}

bool IsHappyHour() {
    return GameplayManager::Instance()->IsUsingBoost_HappyHour();
}

bool HasCountedGoal() {
    return GameplayManager::Instance()->IsMode_Coin_or_Like_or_ServedFood() || IsMode(MODE_GAMEPLAY::SERVED_CUSTOMERS);
}

const GameplayDataRow* LevelRow() {
    return GameplayDataManager::Instance()->CurrentGameplayDataRow();
}

const GameplayDataRowEndless& EndlessRow() {
    return *GameplayDataManager::Instance()->CurrentGameplayDataRowEndless();
}

// Patience always starts on a whole second.
int StepsFor(float shareOfBar) {
    // A 32 second bar at a share of 0.8 gives 25.6, rounded to 26 seconds, hence 520 steps.
    return RoundToInt(OrderFoodPanel::WaitTimeOrigin() * shareOfBar) * OrderFoodPanel::BAR_RUN_SMOOTH_PARAM;
}

}  // namespace

void OrderFoodPanel::OnSetupLevel() {
    countdownStartValue = StepsFor(TutorialManager::AngryFoodBar ? AngryThreshold() - kJustAngry : MaxFillAmount());
    // The share of the bar that one step is worth: for 40 seconds 1 / 20 / 40 = 0.00125, so 800
    // steps make a full bar.
    barImageFillAmountMultiFactor = 1.f / BAR_RUN_SMOOTH_PARAM / WaitTimeOrigin();
}

float OrderFoodPanel::WaitTimeOrigin() {
    const int seconds = GameplayManager::IsEndless ? EndlessRow().TimeBar : LevelRow()->timeCusWait;
    return DeveloperSeam::OverrideOr(CHEAT_TAG::BUBBLE_WAIT_TIME, static_cast<float>(seconds));
}

float OrderFoodPanel::MaxFillAmount() {
    // timeBar is a percentage, so 80 gives 0.8. TIME_BAR_INFINITE gives about 100000 full bars,
    // which keeps the fill from dropping in any ordinary level.
    return GameplayManager::IsEndless || !LevelRow() ? 1 : LevelRow()->timeBar / 100.f;
}

CUSTOMER_STATE OrderFoodPanel::AnimationCurrentTimeBar() const {
    // Angry is tested first, so a fill under both thresholds counts as angry and not as sad.
    if (BarFillAmount() <= AngryThreshold()) return CUSTOMER_STATE::ANGRY;
    return BarFillAmount() <= SadThreshold() ? CUSTOMER_STATE::SAD : CUSTOMER_STATE::IDLE;
}

void OrderFoodPanel::RunBar(float percent) {
    // A lollipop's glow ends with this call, even when the order was served meanwhile.
    if (IsCompleted()) return;

    FillFullBarSetups(false);
    if (countdown->IsCountdowning()) countdown->Stop();
    // A percent of 0 or less selects the level's own start value.
    countdown->Start(COUNTDOWN_TAG::GAMEPLAY, percent > 0 ? StepsFor(percent) : countdownStartValue, 0, -1,
                     1.f / BAR_RUN_SMOOTH_PARAM, Bind(&OrderFoodPanel::OnCountdownUpdate),
                     Bind(&OrderFoodPanel::OnCountdownEnd));
    if (TutorialManager::PauseFoodBubbleAfterActive) countdown->SetTag(COUNTDOWN_TAG::FOOD_BUBBLE_TUTORIAL_PAUSE);
}

void OrderFoodPanel::FillFullBarSetups(bool withIdle) {
    // Clearing both flags lets a refilled bar turn sad and angry again, with a new report each
    // time.
    reachedSad = reachedAngry = false;
    SetBarColor(IsHappyHour() ? CUSTOMER_STATE::CUSTOMER_STATE_COUNT : CUSTOMER_STATE::IDLE);
    if (withIdle) CustomersManager::Instance()->OnReachedIdle(Name(), false);
    likeIconGo->SetActive(IsMode(MODE_GAMEPLAY::LIKE));
    barImage->SetFillAmount(MaxFillAmount());
    EnableRedBoundEffect(false);
}

void OrderFoodPanel::HoldFull() {
    // The countdown stays paused until RunBar starts a new one or EndHappyHour resumes it.
    countdown->Pause();
    countdown->ResetCurrent();
    FillFullBarSetups(true);
}

void OrderFoodPanel::FullFillBar() {
    if (!IsWaiting()) return;
    // RunBar alone would refill the bar without telling CustomersManager that the customer is back
    // to idle; HoldFull does that.
    HoldFull();
    RunBar();
}

void OrderFoodPanel::RefillForServedDish() {
    // During happy hour the countdown is held, and RunBar would set it going again.
    if (!HasCountedGoal() || IsHappyHour()) return;
    if (!GameplayManager::IsEndless && LevelRow()->timeBar == TIME_BAR_INFINITE) return;

    const int percent = GameplayManager::IsEndless ? EndlessRow().RefillOrder : LevelRow()->refillOrder;
    // A refill of 25 on a bar at 0.5 restarts it at 0.75, and on a bar at 0.9 it is capped at 1. A
    // negative refill asks for a full bar.
    RunBar(percent < 0 ? 1 : std::min(1.f, percent / 100.f + BarFillAmount()));
}

void OrderFoodPanel::OnCountdownUpdate(int value) {
    barImage->SetFillAmount(value * barImageFillAmountMultiFactor);

    const CUSTOMER_STATE mood = AnimationCurrentTimeBar();
    // The exchange sets the flag while testing it, so the colour and the report change once per
    // run instead of at each step. A bar that starts in the angry range skips sad.
    if (mood == CUSTOMER_STATE::ANGRY && !std::exchange(reachedAngry, true)) {
        SetBarColor(mood);
        CustomersManager::Instance()->OnReachedAngry(Name());
        likeIconGo->SetActive(false);
    } else if (mood == CUSTOMER_STATE::SAD && !std::exchange(reachedSad, true)) {
        SetBarColor(mood);
        CustomersManager::Instance()->OnReachedSad(Name());
        likeIconGo->SetActive(false);
    }
    if (BarFillAmount() < kRedOutlineBelow) EnableRedBoundEffect(true);
}

void OrderFoodPanel::OnCountdownEnd() {
    const float grace = ConfigsManager::Instance()->Main().orderBubbleTimeOverDelay;
    if (grace > 0) {
        isOvertime = true;
        Tween::Delay(grace, Bind(&OrderFoodPanel::CheckOvertime)).SetTag(TWEEN_TAG::GAMEPLAY);
        return;
    }
    // The missed dishes are read from names, which Close empties, so they are recorded first.
    RecordMissedOrder();
    if (!IsMode(MODE_GAMEPLAY::CUSTOMER_NO_LEAVES)) Close();
    GameplayManager::Instance()->OnOrderTimeOver(Name());
}

void OrderFoodPanel::CheckOvertime() {
    // A refill or a closing during the grace time calls the timeout off.
    if (!IsActiveBubble() || BarFillAmount() > 0) return;

    // Close sets count to 0, after which any order would look completed, so the answer is taken
    // before it.
    const bool servedInTime = IsCompleted();
    RecordMissedOrder();
    if (!StaysOpenOnLeaving()) Close();
    if (!servedInTime) GameplayManager::Instance()->OnOrderTimeOver(Name());
}

void OrderFoodPanel::RecordMissedOrder() const {
    if (!IsMode(MODE_GAMEPLAY::TIME)) CustomersManager::Instance()->CacheOrderMiss(GetOrderMiss());
}

void OrderFoodPanel::ActiveBoost_HappyHour(bool active) {
    if (!IsWaiting()) return;
    if (active) {
        StartHappyHour();
    } else {
        EndHappyHour();
    }
}

void OrderFoodPanel::StartHappyHour() {
    countdown->SetTag(COUNTDOWN_TAG::RUSH_HOUR_BOOST);
    SetBarColor(CUSTOMER_STATE::CUSTOMER_STATE_COUNT);
    countdown->Pause();
    // In the remaining modes the bar just freezes where it stands.
    if (!HasCountedGoal() && !IsMode(MODE_GAMEPLAY::RUSH_HOUR)) return;

    // HoldFull jumps to the full amount, so the old fill is saved for the tween to climb from.
    const float before = BarFillAmount();
    // A refill may have started this countdown at another value; the reset in HoldFull should
    // return to the level's own.
    countdown->SetStartValue(countdownStartValue);
    HoldFull();
    Tween::Value(before, MaxFillAmount(), ConfigsManager::Instance()->BoostRushHourFillFullBarTime(),
                 [bar = barImage](float fill) { bar->SetFillAmount(fill); })
        .SetTarget(barImage);
}

void OrderFoodPanel::EndHappyHour() {
    countdown->SetTag(COUNTDOWN_TAG::GAMEPLAY);
    SetBarColor(AnimationCurrentTimeBar());
    // Behind a popup the countdown stays paused and isOvertime keeps its value.
    if (GameplayManager::IsShowingGameplayPopup()) return;

    // A countdown that had run out has nothing to go on from.
    if (std::exchange(isOvertime, false)) {
        RunBar();
    } else {
        countdown->Resume();
    }
}

bool OrderFoodPanel::ActiveBoost_LollipopOrGroceries(bool isLollipop, bool useByTutorial) {
    // Happy hour already holds the patience, so a lollipop reports success and leaves the bar
    // alone.
    if (isLollipop && IsHappyHour()) return true;
    if (!IsWaiting()) return false;
    if (isLollipop) {
        HoldFull();
        return true;
    }
    for (int slot = 0; slot < Count(names); ++slot) {
        // The exchange claims the dish before SetCompleteItem runs, so nothing called from there
        // can claim it again. Slots claimed earlier are skipped, as their own delivery will count
        // them.
        if (!names[slot].empty()) SetCompleteItem(slot, std::exchange(names[slot], {}), false, useByTutorial, false);
    }
    return true;
}

void OrderFoodPanel::PlayAnimGlowUp(Action onAnimationFinish) {
    const Ref<Node> root = lollipopGlowRoot;
    const Ref<Node> glow = root ? root->Find("BarGlow") : nullptr;
    const Ref<Node> light = root ? root->Find("Light") : nullptr;
    if (!glow || !light) return;

    if (const Ref<Skeleton> skeleton = light->GetComponent<Skeleton>()) {
        skeleton->animation = "animation";
        skeleton->loop = false;
        skeleton->Initialize(true);
    }
    root->SetActive(true);
    const auto rise = [light, bar = glow->GetComponent<Image>()](float fill) {
        bar->SetFillAmount(fill);
        // The light rides on the edge of the fill, measured from the bar's middle: -84 at 0, 0 at
        // one half and 84 at 1.
        light->SetAnchoredPosition({light->AnchoredPosition().x, fill * kBarHeight - kBarHeight / 2});
    };
    // Puts bar and light at the bottom before the tween's first step, so the end of an earlier run
    // does not show.
    rise(0);
    Tween::Value(0, 1, kGlowSeconds, rise).SetEase(Ease::Linear).SetTarget(root).OnComplete([=] {
        root->SetActive(false);
        onAnimationFinish();
    });
}

void OrderFoodPanel::SetBarColor(CUSTOMER_STATE state) {
    switch (state) {
        case CUSTOMER_STATE::SAD:
            barImage->sprite = fixOrderFood->sprBarYellow;
            break;
        case CUSTOMER_STATE::ANGRY:
            barImage->sprite = fixOrderFood->sprBarRed;
            break;
        // This end marker of the enum stands for happy hour here, not for a mood.
        case CUSTOMER_STATE::CUSTOMER_STATE_COUNT:
            barImage->sprite = fixOrderFood->sprBarHappyHour;
            barImage->SetActive(true);
            break;
        default:
            barImage->sprite = fixOrderFood->sprBarBlue;
    }
}

void OrderFoodPanel::EnableRedBoundEffect(bool active) {
    // The countdown asks for the outline at each step below a fifth of the bar; restarting the
    // fade each time would keep it near its first alpha.
    if (active && redBoundImg->IsActiveSelf()) return;
    Tween::KillTarget(redBoundImg);
    redBoundImg->SetActive(active);
    if (!active) return;
    redBoundImg->SetAlpha(0.5f);
    Tween::Fade(redBoundImg, 1, kFlashSeconds).SetPingPong(kFlashes);
}

}  // namespace Gameplay
