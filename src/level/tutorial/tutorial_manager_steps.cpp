/*
 * Takes the level's events and applies the tutorial step that waits for them. Each event ends in
 * SetupStep, which checks the current step, or lets SetupGeneralTut start an event tutorial, and
 * then works in a fixed order: switches, changes to the level, the finish or the bubble, and what
 * follows the bubble. The step index moves on last. The switches are static fields that the level
 * reads while it runs, and the food bubble positions and count stored here serve the spots and the
 * triggers.
 */
#include "foundation/countdowns/countdown.h"
#include "foundation/utilities/utilities.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "kitchen/restaurant/restaurant_controller.h"
#include "level/customers/customers_manager.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/hud/ui_manager.h"
#include "level/play/gameplay_manager.h"
#include "level/tutorial/tutorial_data.h"
#include "level/tutorial/tutorial_manager.h"
#include "ui/analytics/game_analytic_manager.h"

namespace Gameplay {
namespace {

using Utilities::IsNotUseless;
using Utilities::IsTrue;
using Vostrel::BOOL_EXTRA;

constexpr int kWholePose = 100;

HierachyItem& RequireItem(const std::string& name, std::string_view error) {
    HierachyItem* item = RestaurantController::Instance()->TryGetHierachyItem(name);
    if (!item) throw Error(Format("{}{}", error, name));
    return *item;
}

// Gives whether the countdowns that start from now on take the pausing tag.
bool Hold(BOOL_EXTRA hold, COUNTDOWN_TAG pauseTag, COUNTDOWN_TAG usualTag = COUNTDOWN_TAG::GAMEPLAY) {
    // The setting has three states. TRUE and FALSE are both passed on to the countdowns, while a
    // value that says neither leaves their tags as they are.
    if (IsNotUseless(hold)) Countdown::AddPausingTag(pauseTag, IsTrue(hold), usualTag);
    return IsTrue(hold);
}

void CompleteAnimation(HierachyItemPart& part) {
    if (IsTrue(GameplayManager::IsPausedOrStoppedAllMotions)) {
        part.UnPauseAndSetPoseAtPercentAndDelayToPause(kWholePose);
    } else {
        part.SetPoseAtPercent(kWholePose);
    }
}

void CallOutCustomers(TutorialStep& step) {
    const GameplayDataRow* row = GameplayDataManager::Instance()->CurrentGameplayDataRow();
    // A reference into the step, so a delay taken from the level's row is written into the loaded
    // data. With TIME_INIT and a timeInit of 2, the customers are called after 2 seconds of real
    // time; with 0 they are called at once.
    float& delay = step.callOutCustomersDelay;
    if (step.callOutCustomersDelayType == TutorialStep::DELAY_TYPE::TIME_INIT) delay = row->timeInit;
    if (step.callOutCustomersDelayType == TutorialStep::DELAY_TYPE::DELAY_FIRST_CUST) delay = row->delayFirstCus;

    if (delay <= 0) return CustomersManager::Instance()->FireAll(false, false);
    Tween::Delay(delay, [] { CustomersManager::Instance()->FireAll(false, true); }).SetRealTime();
}

void ResetSpeeds(const std::string& itemName) {
    if (itemName.empty()) return;
    RestaurantController::Instance()->GetHierachyItem(itemName).UpdateTimescaleDurationsFrom_Auto();
}

void OpenWarningPopup(MODE_GAMEPLAY mode) {
    // Both bounds are excluded, so NONE and the count itself open nothing.
    if (mode <= MODE_GAMEPLAY::NONE || mode >= MODE_GAMEPLAY::MODE_GAMEPLAY_COUNT) return;

    const Ref<GameplayManager> level = GameplayManager::Instance();
    if (mode == MODE_GAMEPLAY::AUTO_SELECT_TIME_OR_RUSH_HOUR) {
        // Rush hour is the fallback: it is taken for any level that is not in time mode, with no
        // further check.
        mode = level->IsMode(MODE_GAMEPLAY::TIME) ? MODE_GAMEPLAY::TIME : MODE_GAMEPLAY::RUSH_HOUR;
    } else if (!level->IsMode(mode)) {
        // The level does not have the mode, so no popup comes. Motions that the step may have
        // paused are let go again, unless another popup is showing.
        if (!GameplayManager::IsShowingGameplayPopup()) level->PauseAllMotions(false, false);
        return;
    }
    level->OnActivePopup(GAMEPLAY_POPUP_TYPE::WARNING, true, mode, BOOST_TYPE::BOOST_TYPE_COUNT, true);
}

void PrepareItem(const TutorialStep::AlreadyItem& wanted) {
    // Looked up only when needed, so a missing item throws only if start percents are given or a
    // part could not be created.
    const auto item = [&]() -> HierachyItem& {
        return RequireItem(wanted.itemName, "TutManager - SetAlreadyItems() error not found item: ");
    };
    const std::vector<float>& percents = wanted.startSpinePercentByParts;
    HierachyItem* timed = percents.empty() ? nullptr : &item();

    for (int i = 0; i < wanted.PartCount(); ++i) {
        const PlaySpine state = wanted.StateOf(i);
        HierachyItemPart* created = RestaurantController::Instance()->CreateItem(wanted.itemName, 1, state);
        // With no new part created, the wanted state goes to the part that already stands there.
        if (!created && !state.name.empty()) item().CheckAndSetStateWithDelayAtCreateItem(state, *item().GetPart(i));
        if (!timed) continue;
        // A list shorter than the parts is filled up with -1: percents of {40} for three parts
        // give 40, -1 and -1.
        timed->SetStartSpinePercentWithFoodTimer(IsIndexIn(percents, i) ? percents[i] : -1,
                                                 created ? *created : *timed->GetPart(i));
    }
}

}  // namespace

void TutorialManager::OnShowedFoodBubble(Vec3 barWorldPos, int cusPosIndex) {
    // The positions are stored before SetupStep, because the step's spot may point at this very
    // bubble. A customer place outside the array updates just the last position.
    lastShowedFoodBubbleBarPos = barWorldPos;
    if (IsIndexIn(lastShowedFoodBubbleBarPos_WithCusPosIndex, cusPosIndex)) {
        lastShowedFoodBubbleBarPos_WithCusPosIndex[cusPosIndex] = barWorldPos;
    }
    // Counted before the step is tried, so the first bubble of a level is number 1. Bubbles shown
    // while no step waits for them count too.
    ++foodBubbleShowCount;
    SetupStep(TutorialEvent::FoodBubbleShowed);
}

bool TutorialManager::OnBurnt(HierachyItemPart* part) {
    const Ref<GameplayManager> level = GameplayManager::Instance();
    // The lesson is to throw the dish away, which such a level forbids.
    if (!GameplayManager::LevelStarted || level->IsMode(MODE_GAMEPLAY::NO_TRASH)) return false;
    // In such a level the burnt food lesson has to wait until the tutorial of the warning popup is
    // done.
    if (level->IsMode(MODE_GAMEPLAY::NO_BURNT) &&
        !APIManager::Instance()->IsFinishedTutorial(TutorialEvent::AfterShowWarningPopup_NSC)) {
        return false;
    }
    // The result is stored as well as returned. The early exits above leave the flag as it was.
    return justShowBurntTutorial = SetupStep(TutorialEvent::BurntFood, {.part = part});
}

void TutorialManager::OnAfterServe(const std::string& serveName) {
    SetupStep(TutorialEvent::OnAfterServe, {.serveName = serveName});
}

bool TutorialManager::WaitsFor(TutorialEvent tutorialEvent) {
    return Current() && Current()->trigger == tutorialEvent;
}

bool TutorialManager::Accepts(const TutorialStep& step, TutorialEvent tutorialEvent, const TutorialEventValue& value) {
    // The number must match exactly: a step set to 3 refuses the first two bubbles and stays
    // current until the third.
    if (step.trigger == TutorialEvent::FoodBubbleShowed && step.foodBubbleShowCount != foodBubbleShowCount)
        return false;
    // A blank name accepts any dish; otherwise the served name has to be the same.
    return tutorialEvent != TutorialEvent::OnAfterServe || Strings::IsBlank(step.onAfterServeName) ||
           step.onAfterServeName == value.serveName;
}

bool TutorialManager::SetupStep(TutorialEvent tutorialEvent, const TutorialEventValue& value) {
    // An event tutorial is tried only when the running step does not wait for this event. If one
    // starts, this same event also applies its first step.
    if (!WaitsFor(tutorialEvent) && !SetupGeneralTut(tutorialEvent)) return false;
    // The last step of an event tutorial disposes of the file that it is part of.
    const std::shared_ptr<TutorialData> file = data;
    // Read after SetupGeneralTut, which may have replaced the data. The pointer leads into the
    // file, so it stays valid only as long as `file` holds it.
    TutorialStep* step = Current();
    if (!step || !Accepts(*step, tutorialEvent, value)) return false;
    LogTutorial(Format("TUT | current step index: {} | trigger: {} | tutorialEvent: {} | bubble id: {}",
                       currentStepIndex, EnumName(step->trigger), EnumName(tutorialEvent), step->showBubbleID));

    ApplySwitches(*step);
    ApplyToLevel(*step, value.part);
    // Stores the tutorial as done early, and later steps still play. finishTutorial ends it and
    // shows no bubble for this step.
    if (step->checkFinish) SetFinish(false);
    if (step->finishTutorial) {
        SetFinish(true);
    } else {
        ShowBubbleID(step->showBubbleID, value);
    }
    // Runs for the last step too, when SetFinish may already have dropped the shared data.
    ApplyAfterBubble(*step);

    if (!APIManager::IsLevelDebugMode()) {
        GameAnalyticManager::TrackingGameplayTutorialStep(
            GameplayManager::CurrentRestaurant, GameplayManager::CurrentLevel, GameplayManager::CurrentClass,
            currentStepIndex, APIManager::Instance()->GetTutKeyOfCurrentRestLevelStage(tutingGeneral));
    }
    // Last, so that Current() gives this step during all the work above. After a finish it changes
    // nothing that counts, as loading an entry sets the index to 0.
    ++currentStepIndex;
    return true;
}

void TutorialManager::ApplySwitches(const TutorialStep& step) {
    // These switches follow each step outright, so one stays on over two steps only if both ask
    // for it. The same goes for disabled interactions.
    FoodNotBurnt = step.foodNotBurnt;
    NotCallNewCustomer = step.notCallNewCustomer;
    MustStartWithThisOverrideOrders = step.mustStartWithThisOrders;
    StartWithOneCustomer = step.startWithOneCustomer;
    if (StartWithOneCustomer) StartWithOneCustomerNumber = step.startWithOneCustomerNumber;
    UIManager::Instance()->SetIsActiveInteractions(!step.disableInteractions);

    PauseFoodBubbleAfterActive = Hold(step.pauseFoodBubbleAfterActive, COUNTDOWN_TAG::FOOD_BUBBLE_TUTORIAL_PAUSE);
    PauseClock = Hold(step.pauseClock, COUNTDOWN_TAG::CLOCK_TUTORIAL_PAUSE);
    PauseHappyHour = Hold(step.pauseHappyHour, COUNTDOWN_TAG::HAPPY_HOUR_PAUSE);
    PauseCombo = Hold(step.pauseCombo, COUNTDOWN_TAG::COMBO_PAUSE, COUNTDOWN_TAG::NONE);

    // Only an explicit FALSE resets the call interval, but the flag below is set again by each
    // step.
    if (step.fastCustomersGoTime == BOOL_EXTRA::FALSE) CustomersManager::Instance()->ResetFireCallInterval();
    FastCustomersGoTime = IsTrue(step.fastCustomersGoTime);
}

void TutorialManager::ApplyToLevel(TutorialStep& step, HierachyItemPart* part) {
    const Ref<GameplayManager> level = GameplayManager::Instance();
    if (IsTrue(step.openPause)) level->OnActivePopup(GAMEPLAY_POPUP_TYPE::PAUSE, true);
    // As with the menu and the angry bar, a value that says neither yes nor no keeps what an
    // earlier step set.
    if (IsNotUseless(step.pauseGame)) level->PauseAllMotions(false, IsTrue(step.pauseGame));
    if (IsTrue(step.goOffAllServedCustomer)) CustomersManager::Instance()->GoOffAllForGameOver(true);
    // Needs an event that brings a part, as burnt food does; for other events the setting has no
    // effect.
    if (step.completeAnimationItemPart && part) CompleteAnimation(*part);
    if (IsNotUseless(step.openMenu)) UIManager::Instance()->ChangeMenuState(IsTrue(step.openMenu));
    if (IsNotUseless(step.angryFoodBar)) AngryFoodBar = IsTrue(step.angryFoodBar);
    if (step.angryFoodBar == BOOL_EXTRA::FALSE) OrderFoodPanel::OnSetupLevel();
    if (step.callOutCustomers) CallOutCustomers(step);
    ResetSpeeds(step.resetSpineTimeItemName);
}

void TutorialManager::ApplyAfterBubble(const TutorialStep& step) {
    ResetSpeeds(step.resetSpineTimeItemName);
    // A time below zero sends nothing. With a longer delay the index has moved on by then, so the
    // event reaches the step after this one.
    if (step.fireCatchUp && step.catchUpTime >= 0) {
        Tween::Delay(step.catchUpTime, [] { SetupStep(TutorialEvent::CatchUp); });
    }
    if (!step.playUnlockEffectItem.empty()) {
        RestaurantController::Instance()->GetHierachyItem(step.playUnlockEffectItem).GetPart(0)->PlayEffectUnlockNew();
    }
    OpenWarningPopup(step.openWarningPopup);
    // Written by each step, as are the orders below, so a step that asks for neither puts both
    // back to their unset values.
    ForcePosCusIndex = step.forceCusPosIndex ? step.forceCusPosIndexValue : -1;
    OverrideOrders = GenerateOverrideOrders(step.overrideOrders);
    SetAlreadyItems(step.alreadyItems);
    // Comes after ResetSpeeds and the prepared items, so the times a step names for an item are
    // applied last.
    CheckAndForceSpineTime(step);
}

Orders TutorialManager::GenerateOverrideOrders(const std::vector<OrderItems>& orders) {
    Orders dishes;
    for (const OrderItems& order : orders) dishes.push_back(order.item);
    return dishes;
}

void TutorialManager::SetAlreadyItems(const std::vector<TutorialStep::AlreadyItem>& items) {
    for (const TutorialStep::AlreadyItem& item : items) PrepareItem(item);
}

void TutorialManager::CheckAndForceSpineTime(const TutorialStep& step) {
    OrderedMap<std::string, std::vector<TutorialStep::SpecificSpineTimeConfig>> byItem;
    // Grouped first, so each item gets its settings in one call. Settings for A, B and A give one
    // call for A with two and one for B.
    for (const auto& config : step.specificSpineTimeConfigs) byItem[config.itemName].push_back(config);
    for (const auto& [name, configs] : byItem) {
        RequireItem(name, "(CheckAndForceSpineTime) This rest not found item: ")
            .UpdateTimescaleDurationsFrom_Specific(configs);
    }
}

}  // namespace Gameplay
