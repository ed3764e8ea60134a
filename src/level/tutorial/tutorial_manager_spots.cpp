/*
 * Turns a step's bubble into highlighted spots and speech, and turns the player's taps back into
 * tutorial events. ShowBubbleID finds the bubble, ShowBubble asks PlaceSpot where each focus
 * stands and ChooseSpotTap what a tap on it does, and ShowFocus hands the result to UIFocusHelper.
 * Taps come back through the OnClick methods, which offer OnClickAnywhere first and their own
 * event only if no step took it. SetupStep may then show the next bubble, so callbacks can be
 * replaced while a tap is still being handled.
 */
#include "foundation/diagnostics/exception_man.h"
#include "kitchen/common/zanfor_utilities.h"
#include "kitchen/restaurant/restaurant_controller.h"
#include "level/hud/support_ui_gameplay.h"
#include "level/hud/ui_manager.h"
#include "level/play/gameplay_manager.h"
#include "level/tutorial/tutorial_data.h"
#include "level/tutorial/tutorial_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/guide/tutorial_map_view.h"

namespace Gameplay {
namespace {

constexpr Vec2 kWarningPopupButton{0, -2.5f};

Error FileError(const std::string& problem) {
    return ExceptionMan::GetException_File(TutorialManager::Filepath(GameplayManager::CurrentRestaurant), {problem});
}

void PlayClick() {
    AudioManager::Instance()->PlaySoundBtn();
}

HierachyItemPart& FindPart(const TutorialFocusModel& focus) {
    const HierachyItem* item = RestaurantController::Instance()->TryGetHierachyItem(focus.itemName);
    // A name missing from the restaurant is reported as a fault of the tutorial file. The part
    // index must exist on the item, as the part is dereferenced at once.
    if (!item) throw FileError("Not found item of focus: " + focus.itemName);
    return *item->GetPart(focus.partIndex);
}

Action TapOf(const TutorialFocusModel& focus, HierachyItemPart& part) {
    // A spot without a hand has no gesture to copy, so it gets an empty action. ChooseSpotTap
    // calls the action without a check and relies on an empty one being callable.
    if (focus.handIndex == UIFocusHandAnim::NONE) return nullptr;
    const bool twice = focus.handIndex == UIFocusHandAnim::DOUBLE_CLICK;
    return part.Item().GetAction(twice ? USER_INTERACTION_TYPE::DOUBLE_CLICK : USER_INTERACTION_TYPE::CLICK,
                                 focus.partIndex, &part);
}

// Nothing for a spot that is not a plain place on the HUD.
std::optional<Vec2> HudPosition(TutorialFocusPositionType type) {
    using enum TutorialFocusPositionType;
    const Ref<UIManager> hud = UIManager::Instance();
    switch (type) {
        case ComboBar:
            return hud->ComboBarWorldPosition();
        case GameplayIcon:
            return hud->GameplayIconWorldPosition();
        case CountdownPart:
            return hud->CountdownWorldPosition();
        case MenuButton:
            return hud->MenuWorldPosition();
        case TopBarIcon:
            return hud->TopbarIconWorldPosition();
        case PauseButton:
            return hud->PauseButtonWorldPosition();
        case Tip:
            return hud->GetActiveBubbleCoinEffect()->Position();
        case BurntCondition:
            return hud->supporter->GetPosBurn();
        case NoTrashCondition:
            return hud->supporter->GetPosTrash();
        case NoCusLeaveCondition:
            return hud->supporter->GetPosCusLeave();
        case GoalTopBar:
            return hud->supporter->GetPosGoal();
        // Boosts, food bubbles and kitchen parts end up here, and PlaceSpot then handles them in
        // its own switch.
        default:
            return std::nullopt;
    }
}

// The screen darkens, with nothing to point at.
void ShowEmptyFocus(const TutorialBubble& bubble) {
    UIFocus focus{.fadeBgAnim = true, .fadeCircleImg = true};
    // Either the bubble or the background takes the tap. With the bubble chosen, the background
    // gets no callback and the tap counts as OnClickFocus.
    if (bubble.enableTapToBubble) {
        TutorialManager::OnTapBubbleCallback2 = &TutorialManager::OnClickFocus;
    } else {
        focus.OnClickBackgroundCallback = &TutorialManager::OnClickBackground;
    }
    UIFocusHelper::Instance()->SetFocusOne(focus);
}

void ShowFocus(const TutorialBubble& bubble, const TutorialFocusModel& model, Vec2 position, Action onTap) {
    UIFocus focus{.type = model.type,
                  .center = position + model.offset.GetValue(),
                  .size = model.size.GetValue(),
                  .isShowImage = model.isShowImage,
                  .handIndex = model.handIndex,
                  .handDirection = model.handDirection,
                  .enableOverlay = !bubble.notShowBlackBacground};
    const bool twice = model.handIndex == UIFocusHandAnim::DOUBLE_CLICK;
    (twice ? focus.OnDoubleClickFocusCallback : focus.OnClickFocusCallback) = onTap;

    // Compares addresses, so `model` has to be the element of bubble.focuses itself and not a
    // copy. Of three focuses the first replaces what was shown and takes the background taps, and
    // the other two are added to it.
    if (&model != &bubble.focuses.front()) return UIFocusHelper::Instance()->AddOneFocus(focus);
    focus.OnClickBackgroundCallback = &TutorialManager::OnClickBackground;
    focus.fadeCircleImg = true;
    UIFocusHelper::Instance()->SetFocusOne(focus);
}

}  // namespace

void TutorialManager::ShowBubbleID(const std::string& id, const TutorialEventValue& value) {
    // Comes before the id is looked at, so the last step's spots go away even when this step shows
    // no bubble.
    UIFocusHelper::Instance()->HideForcus();
    if (id.empty()) return Hide({}, true);

    const TutorialBubble* bubble =
        data ? FindIf(data->bubbles, [&](const TutorialBubble& candidate) { return candidate.id == id; }) : nullptr;
    // Also reached when no file is loaded, since the lookup then gives null.
    if (!bubble) throw FileError("Not found bubble id: " + id);
    ShowBubble(*bubble, value);
}

void TutorialManager::ShowBubble(const TutorialBubble& bubble, const TutorialEventValue& value) {
    // Has to come before the spots, because ShowEmptyFocus and ChooseSpotTap may set it. Without
    // it, a tap could still run the last bubble's action.
    OnTapBubbleCallback2 = nullptr;
    bool showSign = true;
    if (bubble.focuses.empty()) ShowEmptyFocus(bubble);
    for (const TutorialFocusModel& focus : bubble.focuses) {
        const Spot spot = PlaceSpot(focus, value.part);
        ShowFocus(bubble, focus, spot.position, ChooseSpotTap(bubble, focus, spot.action, showSign));
    }

    // The spots are already up, so a bubble without text still points at them and only the speech
    // goes away.
    if (bubble.notShowBubble || bubble.localTextCode.empty()) return Hide({}, true);
    // Filled after the loop, because ChooseSpotTap decides showSign and sets the OK button's
    // callback there. Without focuses showSign stays true.
    ShowBubble({.content = bubble.Term(),
                .showTapToContinue = showSign,
                .showMCOnRightSide = bubble.showMCOnRightSide,
                .showOkBtn = bubble.showBtnOk,
                .localPosition = bubble.bubbleLocalPosition.GetValue(),
                .bubbleScale = originScale,
                .mcEmotion = bubble.mcEmotion,
                .actionBtnOk = OnTapOkeBtnCallBack,
                .btnOkText = bubble.btnOkText});
}

TutorialManager::Spot TutorialManager::PlaceSpot(const TutorialFocusModel& focus, HierachyItemPart* eventPart) {
    if (const std::optional<Vec2> position = HudPosition(focus.positionType)) return {*position};

    using enum TutorialFocusPositionType;
    const Ref<UIManager> hud = UIManager::Instance();
    switch (focus.positionType) {
        case FoodBubble:
            return {lastShowedFoodBubbleBarPos};
        case FoodBubbleWithCusPosIndex:
            // Here partIndex is the customer's place. Six are kept, so 0 to 5 work and anything
            // else makes at() throw.
            return {lastShowedFoodBubbleBarPos_WithCusPosIndex.at(focus.partIndex)};
        case LollipopBoost:
            return {hud->BoostButtonWorldPosition(BOOST_TYPE::LOLLIPOP),
                    [hud] { hud->OnBoostButtonPressed_Lollipop(false, true); }};
        case GroceriesBoost:
            return {hud->BoostButtonWorldPosition(BOOST_TYPE::GROCERIES),
                    [hud] { hud->OnBoostButtonPressed_Lollipop(true, true); }};
        case HappyHourBoost:
            return {hud->BoostButtonWorldPosition(BOOST_TYPE::HAPPY_HOUR),
                    [hud] { hud->OnBoostButtonPressed_HappyHour(true); }};
        case AdsButton:
            return {TutorialMapView::Find() ? TutorialMapView::Find()->GetPosBtnAds() : Vec2()};
        case WarningPopupButton:
            Log::Error("WarningPopupButton 2222");
            return {kWarningPopupButton, [] { Log::Error("WarningPopupButton"); }};
        case BurntFood:
            return {};
        default:
            // An ItemPart spot prefers the part that raised the event, so a burnt dish is pointed
            // at where it burnt. Otherwise the item name and part index of the focus decide.
            HierachyItemPart& part = focus.positionType == ItemPart && eventPart ? *eventPart : FindPart(focus);
            return {part.ServeStartWorldPosition(), TapOf(focus, part)};
    }
}

Action TutorialManager::ChooseSpotTap(const TutorialBubble& bubble, const TutorialFocusModel& focus, Action spotAction,
                                      bool& showSign) {
    const bool hasGesture = focus.handIndex != UIFocusHandAnim::NONE;
    // With no button, hand or tap on the bubble asked for, a tap on the spot acts like one on the
    // background, and showSign keeps its value.
    if (!bubble.showBtnOk && !hasGesture && !bubble.enableTapToBubble) return &ActionOnClickBackground;

    // The tap then moves the tutorial on without doing what the spot does in play.
    if (focus.disableCallback) spotAction = nullptr;
    Action goOn = bubble.showBtnOk ? &OnClickBtnOk : &OnClickFocus;
    if (focus.handIndex == UIFocusHandAnim::DOUBLE_CLICK) goOn = &OnDoubleClickFocus;
    // The spot's own action goes first, because goOn may already apply the next step and show its
    // bubble.
    const Action onTap = [spotAction, goOn] {
        spotAction();
        goOn();
    };

    // The OK button wins over the tap on the bubble: with both set there is no sign, and the
    // button and the spot share onTap.
    showSign = !bubble.showBtnOk && bubble.enableTapToBubble;
    if (bubble.showBtnOk) OnTapOkeBtnCallBack = onTap;
    if (showSign) OnTapBubbleCallback2 = onTap;
    return onTap;
}

bool TutorialManager::OnClickAnywhere() {
    OnClickEveryWhereCallBack();
    // Cleared before SetupStep, so a callback set while the step is applied is kept for the next
    // tap.
    OnClickEveryWhereCallBack = nullptr;
    return SetupStep(TutorialEvent::OnClickAnywhere);
}

void TutorialManager::OnClickFocus() {
    // One tap sends its second event only if no step took the first, so it does not move the
    // tutorial two steps.
    if (!OnClickAnywhere()) SetupStep(TutorialEvent::OnClickFocus);
}

void TutorialManager::OnClickBtnOk() {
    if (!OnClickAnywhere()) SetupStep(TutorialEvent::OnClickBtnOK);
}

void TutorialManager::OnClickBackground() {
    // While the bubble is up, a tap beside it counts as OnClickAnywhere and nothing more.
    if (!OnClickAnywhere() && !IsBubbleActive()) ActionOnClickBackground();
}

void TutorialManager::ActionOnClickBackground() {
    if (OnClickAnywhere()) return;
    const bool applied = SetupStep(TutorialEvent::OnClickBackgroundTutorial);
    // Runs after the step and also when no step took the tap; the sound plays only when one did.
    OnTapBackgroundCallback();
    OnTapBackgroundCallback = nullptr;
    if (applied) PlayClick();
}

void TutorialManager::OnTapBubble() {
    if (OnTapBubbleCallback || OnTapBubbleCallback2) {
        // OnTapBubbleCallback2 is not cleared afterwards, since running it may have shown the next
        // bubble, which sets it anew.
        OnTapBubbleCallback();
        OnTapBubbleCallback2();
        OnTapBubbleCallback = nullptr;
        PlayClick();
    } else if (ZanforUtilities::IsInGameplay()) {
        ActionOnClickBackground();
    }
}

void TutorialManager::OnTapOkButton() {
    if (OnTapOkeBtnCallBack) {
        OnTapOkeBtnCallBack();
        OnTapOkeBtnCallBack = nullptr;
        PlayClick();
    } else if (ZanforUtilities::IsInGameplay()) {
        ActionOnClickBackground();
    }
}

}  // namespace Gameplay
