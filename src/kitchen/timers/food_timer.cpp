/*
 * Drives one clock over a cooking position: a fill image, a turning needle and, late in a COOKED
 * run, a pulse. Run sets up the looks and hands the counting to a TimeValueEntity, which calls
 * back with the elapsed seconds and, at the end, may hide the clock. The other methods hide, query
 * or restart that run; a restart is a new Run with a start fraction, so a clock can change its
 * type or duration midway.
 */
#include "kitchen/timers/food_timer.h"

#include "foundation/countdowns/tween_tag.h"
#include "kitchen/config/configs_manager.h"
#include "kitchen/item/hierachy_item.h"
#include "kitchen/timers/time_value_manager.h"
#include "level/hud/ui_manager.h"
#include "level/play/gameplay_manager.h"

namespace Gameplay {

using enum FOOD_TIMER_TYPE;

FoodTimer::FoodTimer(Ref<Node> go)
    : father(go),
      bgImage(go->Find("Background")->GetComponent<Image>()),
      fillImage(go->Find("Fill")->GetComponent<Image>()),
      teflonGo(go->Find("Teflon")),
      clockImagesFather(go->Find("Clock Images")),
      rotateNeedle(clockImagesFather->Child(0)->Find("rotate")),
      originScale(go->LocalScale()),
      timeValueEntity(TimeValueManager::CreateEntity()) {
    father->SetActive(false);
}

void FoodTimer::Run(FOOD_TIMER_TYPE type, float time, bool offWhenCompleted, float startPercent) {
    // Set before SetFill and the callbacks, which read current to choose between turning the
    // needle and pulsing.
    current = type;
    lastRunOffWhenCompleted = offWhenCompleted;
    SetActiveTeflon(false);
    SetFill(startPercent);
    bgImage->color = ConfigsManager::Instance()->GetFoodTimerBGColor(type, bgImage->color);
    const UIConfigs& hud = UIManager::Instance()->configs;
    fillImage->sprite = type == COOKED ? hud.foodTimerSprite_Cooked : hud.foodTimerSprite_Cooking;
    ShowClockImage();
    father->SetActive(true);
    StopTimeUpEffect();

    const auto advance = [this, time](float seconds) {
        if (!father) return;
        SetFill(seconds / time);
        if (current == COOKED) TimeUpEffect(Fill());
    };
    // The value counts in seconds of the whole run: with time 8 and startPercent 0.25 it goes from
    // 2 to 8 in 6 seconds. With a positive time, a start of 1 or more leaves nothing to run, so
    // the completion is called at once.
    timeValueEntity->Active(startPercent > 1 ? 0 : time * startPercent, time, (1 - startPercent) * time, advance,
                            [this] {
                                if (lastRunOffWhenCompleted) Hide();
                            });
}

void FoodTimer::SetFill(float fill) {
    fillImage->SetFillAmount(fill);
    // A fill of 0.25 turns the needle to -90 degrees.
    if (current != COOKED) rotateNeedle->SetLocalRotation(-360 * Fill());
}

void FoodTimer::ShowClockImage() {
    if (currentClockImageGo) currentClockImageGo->SetActive(false);
    const int index = static_cast<int>(current);
    if (IsIndexIn(clockImagesFather->ChildList(), index)) {
        currentClockImageGo = clockImagesFather->Child(index);
    } else {
        Log::Error("Logggggggg timer " + EnumName(current));
    }
    // BOOST_TIME keeps its clock hidden but still recorded, since ConvertToBoostTimeOrBackToNormal
    // does nothing without a recorded clock.
    if (currentClockImageGo && current != BOOST_TIME) currentClockImageGo->SetActive(true);
}

void FoodTimer::TimeUpEffect(float fill) {
    // The pulse starts past 0.8, for example after 8 seconds of 10, and the tween already held
    // keeps later updates from stacking another.
    if (fill <= PLAY_TIME_UP_EFFECT_PERCENT || timeUpEffectLean) return;
    timeUpEffectLean =
        Tween::Scale(father, originScale * SCALE_FACTOR, SCALE_TIME).SetPingPong(-1).SetTag(TWEEN_TAG::GAMEPLAY);
}

void FoodTimer::StopTimeUpEffect() {
    timeUpEffectLean.Kill();
    father->SetLocalScale(originScale);
}

void FoodTimer::Hide() {
    if (!IsShowing()) return;
    timeValueEntity->Inactive();
    father->SetActive(false);
    if (currentClockImageGo) currentClockImageGo->SetActive(false);
    currentClockImageGo = nullptr;
    StopTimeUpEffect();
}

bool FoodTimer::Equals(FOOD_TIMER_TYPE type) const {
    if (type == HIDING) return !IsShowing();
    if (type == COOKING_OR_BOOST_TIME) return Equals(COOKING) || Equals(BOOST_TIME);
    return type != FOOD_TIMER_TYPE_COUNT && IsShowing() && current == type;
}

void FoodTimer::SetActiveTeflon(bool active) {
    if (active && currentClockImageGo) currentClockImageGo->SetActive(false);
    father->SetActive(active);
    teflonGo->SetActive(active);
}

void FoodTimer::CheckAndReRun(const HierachyItemPart& part) {
    if (!IsShowing() || GameplayManager::Instance()->IsUsingBoost_Teflon) return;
    const float time = current == COOKING ? part.Item().cookingTime : part.Item().cookedTime;
    Run(current, time, lastRunOffWhenCompleted, part.SpinePercent());
}

void FoodTimer::ConvertToBoostTimeOrBackToNormal(float totalTime, bool offWhenCompleted) {
    const Ref<GameplayManager> level = GameplayManager::Instance();
    if (!currentClockImageGo || level->IsUsingBoost_Teflon) return;
    const FOOD_TIMER_TYPE wanted = level->IsUsingBoost_FlashFry ? BOOST_TIME : COOKING;
    if (!Equals(COOKING_OR_BOOST_TIME) || current == wanted) return;
    // Hide leaves the fill untouched, so the new run resumes at the same fraction, not the same
    // seconds: half done with a totalTime of 2 leaves 1 second.
    Hide();
    Run(wanted, totalTime, offWhenCompleted, Fill());
}

}  // namespace Gameplay
