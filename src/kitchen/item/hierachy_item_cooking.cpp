/*
 * Drives food through its stages, from cooking to cooked to burnt, and shows timers, sounds and
 * smoke to match. The setup methods add handlers to the animation hooks: when an animation
 * completes, the state flow picks the next one, and when one starts, its timer, meaning and smoke
 * are brought up to date. Boosters and tutorial flags can hold food at the stage before burning,
 * and both the flow and the timer check them. The remaining methods choose the state that new
 * parts begin in, freeze parts at start-up, reset food to cooked, and look up what an animation
 * means.
 */
#include "kitchen/item/hierachy_item.h"

#include "foundation/diagnostics/developer_seam.h"
#include "foundation/diagnostics/exception_man.h"
#include "foundation/utilities/console.h"
#include "kitchen/config/configs_manager.h"
#include "kitchen/restaurant/general_resources_manager.h"
#include "kitchen/restaurant/restaurant_controller.h"
#include "kitchen/upgrades/restaurant_upgrade_manager.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/hud/ui_manager.h"
#include "level/play/gameplay_manager.h"
#include "level/tutorial/tutorial_manager.h"

namespace Gameplay {
namespace {

using enum FOOD_TIMER_TYPE;
using enum ANIMATION_MEANING_TYPE;

GeneralResourcesManager& Timers() {
    return *GeneralResourcesManager::Instance();
}

// The ordinary timer at this position is hidden before the mark is shown, so that the two do not
// appear together.
void ShowTeflonMark(const HierachyItemPart& part) {
    Timers().HideFoodTimer(part.Name(), part.SiblingIndex);
    Timers().ActiveTimerTeflon(part.Name(), part.SiblingIndex, true);
}

// The grace begins once the player has been taught what burning is.
bool BurnsAfterGrace() {
    // A delay of 0 gives no grace even after the tutorial, so the food moves on to its burnt state
    // at once.
    return APIManager::Instance()->IsFinishedTutorial(TutorialEvent::BurntFood) &&
           ConfigsManager::Instance()->Main().foodBurntDelay > 0;
}

}  // namespace

void HierachyItem::Setup_StateFlowData() {
    onAnimationState_Complete.Add([this](Part& part, TrackEntry*) {
        // The first flow that matches wins, so the order of the flows matters if two start from
        // the same animation.
        const StateFlowInfo* flow = FindIf(container_s->stateFlowData->flows, [&](const StateFlowInfo& each) {
            return part.IsParamNullOrStateEquals(each.fromAnimation);
        });
        if (!flow) return;
        // Take the flows cooking to cooked and cooked to burnt. When cooking completes, nothing
        // here applies and the part becomes cooked. When cooked completes, the part stays cooked
        // under the booster or the tutorial flag, waits if there is a grace, and otherwise burns.
        // Setup_ShowFoodTimerData fills the set behind BurnsAfter.
        if (BurnsAfter(part.AnimationName())) {
            if (GameplayManager::Instance()->IsUsingBoost_Teflon || TutorialManager::FoodNotBurnt) return;
            if (BurnsAfterGrace()) return part.DelayBurnt(flow->toAnimation);
        }
        part.SetState(flow->toAnimation, flow->isLoop, false);
    });
}

void HierachyItem::Setup_AnimationMeaningData() {
    onAnimationState_Start.Add([this](Part& part, TrackEntry*) {
        // Only the first meaning that matches is reported, and it is reported again each time such
        // an animation starts.
        const AnimationMeaningInfo* meaning =
            FindIf(container_s->animationMeaningData->meanings,
                   [&](const AnimationMeaningInfo& each) { return part.IsParamNullOrStateEquals(each.animation); });
        if (!meaning) return;
        if (meaning->type == IS_TRASH) GameplayManager::Instance()->OnTrashed(&part);
        if (meaning->type == IS_BURNT) GameplayManager::Instance()->OnBurnt(&part);
    });
}

void HierachyItem::Setup_ShowFoodTimerData() {
    if (container_s->stateFlowData) {
        for (const StateFlowInfo& flow : container_s->stateFlowData->flows) {
            // Collects the last stage before burning: a flow from cooked to burnt adds cooked. It
            // reads the container's data and not other handlers, so it does not matter where the
            // timer stands in the component order.
            if (IsBurntAnim(flow.toAnimation)) beforeBurntAnimations.insert(flow.fromAnimation);
        }
    }
    // A collection item has no track entry, so the part's own state stands in for the animation
    // name.
    onAnimationState_Start.Add(
        [this](Part& part, TrackEntry* entry) { StartFoodTimer(part, entry ? entry->Name() : part.State()); });
    onAnimationState_Complete.Add([this](Part& part, TrackEntry*) {
        const bool rings = AnyOf(container_s->showFoodTimerData->configs, [&](const ShowFoodTimerInfo& info) {
            return info.playSoundCookDone && part.IsParamNullOrStateEquals(info.animName);
        });
        if (rings) APIManager::Instance()->PlaySound(TypeAudio::Sound_Cook_Done);
    });
    // Without this the timer would stay on screen after its food has gone.
    onBeforeInactive.Add([this](Part& part) { Timers().HideFoodTimer(Name, part.SiblingIndex); });
}

void HierachyItem::StartFoodTimer(Part& part, const std::string& animation) {
    // The timer is looked up by the part's current state, while `animation` is used for the play
    // time and the log.
    const ShowFoodTimerInfo* info = FindTimerInfo(part);
    // Starting an animation that has no timer also clears the timer left by the previous one.
    if (!info) return Timers().HideFoodTimer(Name, part.SiblingIndex);
    if (info->type == COOKED) TutorialManager::OnChangedStateCooked();

    const Ref<GameplayManager> level = GameplayManager::Instance();
    // These tests mirror those in Setup_StateFlowData: food that is kept from burning must not
    // show a countdown to it. The booster is tested first, so its mark is shown even if the
    // tutorial flag is set too.
    if (BurnsAfter(part.AnimationName())) {
        if (level->IsUsingBoost_Teflon) return ShowTeflonMark(part);
        if (TutorialManager::FoodNotBurnt) return Timers().HideFoodTimer(Name, part.SiblingIndex);
    }

    // This is a copy because GetFoodTimerPlayTime may change it from COOKING to BOOST_TIME. The
    // flash-fry test below therefore reads info->type, which still holds the configured value.
    FOOD_TIMER_TYPE type = info->type;
    const float time = GetFoodTimerPlayTime(type, animation);
    if (DeveloperSeam::IsSet(DeveloperSeam::Switch::LogTimer)) {
        Vostrel::Utilities::Log(Name, Format("playTime: {}s", time), "Anim: " + animation);
    }
    const bool flashFrying = info->type == COOKING && level->IsUsingBoost_FlashFry;
    if (flashFrying && GameplayManager::LevelStarted &&
        !ConfigsManager::Instance()->GetRestConfig(-1).IsRemoveFlashFryEffectItem(Name)) {
        UIManager::Instance()->ShowFlashFryEffect(part.ServeStartWorldPosition());
    }
    APIManager::Instance()->PlaySound(info->cookingSoundName, Name, time, 0);
    // Flash-fried food gets no timer, though its cooking sound still plays for the computed time.
    if (!flashFrying) Timers().ShowFoodTimer(Name, part.SiblingIndex, type, time, info->offWhenCompleted);
}

void HierachyItem::Setup_SmokeItemData() {
    const std::string& cookerName = container_s->smokeItemData->smokeItemName;
    // The handlers below go onto the cooker's hooks and not onto this item's own, so the cooker
    // must already be there when its smoke is built.
    HierachyItem* cooker = controller_s->TryGetHierachyItem(cookerName);
    if (!cooker) {
        throw Error(Format(
            "Not found item: {}. This item must exist in rest and the has the order that is above its smoke item: {}",
            cookerName, Name));
    }
    // Smoke and food are paired by index. IsActive throws for an index that the smoke item lacks,
    // so it needs a part for each position of the cooker.
    const auto stopSmoking = [this](const Part& food) {
        if (IsActive(food.SiblingIndex)) SetActive(false, food.SiblingIndex);
    };
    cooker->onBeforeInactive.Add(stopSmoking);
    cooker->onAnimationState_Start.Add([this, cooker, stopSmoking](Part& food, TrackEntry* entry) {
        const std::string animation = entry ? entry->Name() : food.State();
        // HIDING doubles as the answer for an animation without a timer. Such an animation stops
        // the smoke unless it is a burnt one, which is passed to GetAnim as FOOD_TIMER_TYPE_COUNT.
        // A cooking animation simply keeps its type COOKING.
        FOOD_TIMER_TYPE type = cooker->GetFoodTimerTypeByAnimName(animation, HIDING);
        if (type == HIDING) {
            if (!cooker->IsBurntAnim(animation)) return stopSmoking(food);
            type = FOOD_TIMER_TYPE_COUNT;
        }
        SetActiveAndPlayAtIndex(food.SiblingIndex, container_s->smokeItemData->GetAnim(type), true);
    });
}

void HierachyItem::Setup_CreationSpineStateData() {
    // The first state serves until a level chooses another, and at() throws if the list is empty.
    currentCreationSpineState = &container_s->creationSpineStateData->creationStates.at(0);
    onBeforeActive.Add([this](Part& part) {
        // The pointer is read at each activation, so a state chosen later applies without adding
        // the handler again.
        part.SetState(currentCreationSpineState->animationName, currentCreationSpineState->isLoop,
                      !container_s->creationSpineStateData->notClearTrack);
    });
}

void HierachyItem::CheckAndSetCurrentCreationSpineState() {
    const RestaurantItemData& data = ItemData();
    // Once the level is running, an item set to begin at the end of its animation is left as it
    // is.
    if (GameplayManager::LevelStarted && data.startAtAnimationPercent == 100) return;

    if (container_s->creationSpineStateData) {
        ChooseCreationSpineState();
        for (Part* part : FindActives(true)) {
            // Parts that the current tutorial step has already supplied keep their state.
            if (!data.createdWhenLoadScene || TutorialManager::CurrentStepHasAlreadyItem(Name, part->SiblingIndex)) {
                continue;
            }
            part->SetState(currentCreationSpineState->animationName, currentCreationSpineState->isLoop, true);
        }
    }
    // A percentage of 0 counts as set, while -1 means unset. Without either setting, visible
    // skeletons are still held at time scale 0 until the level starts.
    if (data.createdWhenLoadScene && (data.stopSpineAnimationOnStartup || data.startAtAnimationPercent >= 0)) {
        FreezeAtStartUp();
    } else if (!GameplayManager::LevelStarted && IsSpine()) {
        for (Part* part : FindActives(true)) part->SetSpineSkeletonTimeScale(0);
    }
}

void HierachyItem::ChooseCreationSpineState() {
    const CreationSpineStateData& data = *container_s->creationSpineStateData;
    const std::string& source = data.upgradeIndexFromItemName.empty() ? Name : data.upgradeIndexFromItemName;
    const int rank = RestaurantUpgradeManager::GetUpgradeIndexFromItemName(source);
    // The value -1 switches off the second condition below. With rank 2 and no other item, the
    // first state for level 2 is taken; with the other item at 1, the state must have both 2 and
    // 1.
    const int other = data.baseOnOtherItemUpgradeLevel
                          ? RestaurantUpgradeManager::GetUpgradeIndexFromItemName(data.baseOnOtherItem)
                          : -1;
    for (const SpineStateByUpgradeLevelInfo& state : data.creationStates) {
        if (state.upgradeLevelIndex != rank || (other != -1 && state.otherItemUpgradeIndex != other)) continue;
        currentCreationSpineState = &state;
        return;
    }
    // Lists all the configured states in the log before throwing, so that the missing rank can be
    // compared with them.
    for (const SpineStateByUpgradeLevelInfo& state : data.creationStates) {
        Log::Error(Format("{} - {}", state.upgradeLevelIndex, state.animationName));
    }
    throw ExceptionMan::GetException(
        "CheckAndSetCurrentCreationSpineState not found in [CreationSpineState] at item: " + Name,
        Format("Rank index: {}", rank), "UpgradeIndexFromItemName: " + source);
}

void HierachyItem::FreezeAtStartUp() {
    if (!IsSpine()) {
        return Log::Error(Name +
                          " is not spine but you config like a spine! Make sure set "
                          "restaurantItemData.stopSpineAnimationOnStartup = false & "
                          "restaurantItemData.startAtAnimationPercent = -1");
    }
    const RestaurantItemData& data = ItemData();
    for (Part* part : FindActives(true)) {
        if (data.startAtAnimationPercent >= 0) part->SetPoseAtPercent(data.startAtAnimationPercent);
        // With a percentage of 50 and no stop setting, a part is posed halfway and held before the
        // level starts, but after the start it is posed halfway and left to run.
        if (!data.stopSpineAnimationOnStartup && GameplayManager::LevelStarted) continue;
        part->SetSpineSkeletonTimeScale(0);
        // A frozen part makes no progress, so a timer that was started when its state was set has
        // to go.
        if (container_s->showFoodTimerData) Timers().HideFoodTimer(Name, part->SiblingIndex);
    }
}

void HierachyItem::ResetAllPartsToCookedAnimation(bool resetBurntToCooked) {
    if (!IsSpine() || !container_s->showFoodTimerData) return;
    for (Part* part : FindActives(true)) {
        std::string cooked = part->AnimationName();
        // Cooked food is set to its own animation again. Burnt food goes back only on request, to
        // the start of the flow that led to it: with a flow from cooked to burnt, it becomes
        // cooked. Parts in other stages end up with an empty name and are skipped.
        if (!IsCookedAnimation(cooked)) {
            cooked = resetBurntToCooked && IsBurntAnim(cooked) ? GetPreviousAnimFromDestinationAnim(cooked) : "";
        }
        if (cooked.empty()) continue;
        part->SetState(cooked, false, false);
        // A burn that is still waiting out its grace must be cancelled, or it would spoil the food
        // that was just reset.
        part->CancelLeanDelayBurnt();
    }
}

// Covers food that was already at the stage before burning when the booster came on;
// StartFoodTimer marks food that gets there later.
void HierachyItem::CheckAndHideAllTimersWhenUsingBoostNoBurnt() {
    for (const Part* part : FindActives(true)) {
        if (BurnsAfter(part->State())) ShowTeflonMark(*part);
    }
}

// Compares the name exactly and returns the first match, or null if there is none or the item has
// no timers. The pointer leads into the container's data.
const ShowFoodTimerInfo* HierachyItem::FindTimerInfo(const std::string& animation) const {
    if (!container_s->showFoodTimerData) return nullptr;
    return FindIf(container_s->showFoodTimerData->configs,
                  [&](const ShowFoodTimerInfo& info) { return info.animName == animation; });
}

// Leaves the comparison to the part, which is how the animation handlers match their rules as
// well.
const ShowFoodTimerInfo* HierachyItem::FindTimerInfo(const Part& part) const {
    if (!container_s->showFoodTimerData) return nullptr;
    return FindIf(container_s->showFoodTimerData->configs,
                  [&](const ShowFoodTimerInfo& info) { return part.IsParamNullOrStateEquals(info.animName); });
}

bool HierachyItem::HasTimerOf(const std::string& animation, FOOD_TIMER_TYPE type) const {
    return container_s->showFoodTimerData &&
           AnyOf(container_s->showFoodTimerData->configs,
                 [&](const ShowFoodTimerInfo& info) { return info.animName == animation && info.type == type; });
}

bool HierachyItem::IsCookingAnimation(const std::string& animation) const {
    return HasTimerOf(animation, COOKING);
}

bool HierachyItem::IsCookedAnimation(const std::string& animation) const {
    return HasTimerOf(animation, COOKED);
}

bool HierachyItem::IsBurntAnim(const std::string& animation) const {
    // Both components are needed: an animation marked as burnt does not count on an item without a
    // state flow.
    return container_s->animationMeaningData && container_s->stateFlowData &&
           AnyOf(container_s->animationMeaningData->meanings, [&](const AnimationMeaningInfo& meaning) {
               return meaning.type == IS_BURNT && meaning.animation == animation;
           });
}

FOOD_TIMER_TYPE HierachyItem::GetFoodTimerTypeByAnimName(const std::string& animation, FOOD_TIMER_TYPE fallback) const {
    // The fallback covers only an unlisted animation. An item without the timer component is
    // treated as a setup error and throws.
    if (!container_s->showFoodTimerData) {
        throw Error("[GetAnimFoodTimerType] This item not has ShowFoodTimer component! " + Name);
    }
    const ShowFoodTimerInfo* info = FindTimerInfo(animation);
    return info ? info->type : fallback;
}

// Tries the timers first, then the meanings, then the smoke animations, and the first hit decides.
// Unlike GetFoodTimerTypeByAnimName it does not need the timer component; FOOD_TIMER_TYPE_COUNT
// means that nothing matched.
FOOD_TIMER_TYPE HierachyItem::GetTimerTypeAtAnimation(const std::string& animation) const {
    if (const ShowFoodTimerInfo* info = FindTimerInfo(animation)) return info->type;
    if (container_s->animationMeaningData) {
        const AnimationMeaningInfo* meaning =
            FindIf(container_s->animationMeaningData->meanings,
                   [&](const AnimationMeaningInfo& each) { return each.animation == animation; });
        if (meaning && meaning->type == IS_MULTI_SPEED_WHEN_FLASH_FRY) return COOKING;
    }
    if (container_s->smokeItemData) {
        for (const SmokeItemInfo& smoke : container_s->smokeItemData->smokeItemNameAnimDefines) {
            if (smoke.animName == animation) return smoke.type;
        }
    }
    return FOOD_TIMER_TYPE_COUNT;
}

std::string HierachyItem::GetCookedAnimationOfCooking(const std::string& animation) const {
    // An animation that is not a cooking one gives an empty name even if a flow leads on from it,
    // so asking about cooked does not return burnt.
    if (!IsCookingAnimation(animation) || !container_s->stateFlowData) return {};
    const StateFlowInfo* flow = FindIf(container_s->stateFlowData->flows,
                                       [&](const StateFlowInfo& each) { return each.fromAnimation == animation; });
    return flow ? flow->toAnimation : "";
}

std::string HierachyItem::GetPreviousAnimFromDestinationAnim(const std::string& animation) const {
    if (!container_s->stateFlowData) return {};
    // Follows a flow backwards. If several flows lead to the same animation, the one listed first
    // decides.
    const StateFlowInfo* flow = FindIf(container_s->stateFlowData->flows,
                                       [&](const StateFlowInfo& each) { return each.toAnimation == animation; });
    return flow ? flow->fromAnimation : "";
}

}  // namespace Gameplay
