/*
 * Turns the current step of a tutorial into a bubble and one or two holes in the dark overlay,
 * then keeps the first hole on its marker. CreateStep draws the step and records what to follow;
 * Update then runs each frame, moves the hole when the marker moves, and drops the tutorial if the
 * hole stays out of reach too long with no other way on. Drawing reads the step at current_step,
 * while the delayed recheck reads the one before it, as it expects the counter to have advanced by
 * then. Positions come from named scene markers or from the step's fixed numbers.
 */
#include "app/guide/tutorial_map_manager.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_booster.h"
#include "data/rules/game_utils.h"
#include "engine/render/draw_order.h"
#include "level/tutorial/tutorial_manager.h"
#include "progression/navigation/ui_navigation.h"
#include "progression/rules/api_item_map_support.h"
#include "ui/guide/get_world_pos.h"
#include "ui/guide/tutorial_model.h"
#include "ui/guide/ui_focus_helper.h"
#include "ui/i18n/i18n_extension.h"

namespace {

using Gameplay::TutorialManager;

// Gives null outside the list, which covers the -1 that callers get from current_step - 1 at the
// first step.
const StepTutorialModel* StepAt(const TutorialModel& tutorial, int index) {
    if (index < 0 || index >= static_cast<int>(tutorial.list_step.size())) return nullptr;
    return tutorial.list_step[index].get();
}

// Needs a valid current_step, as at() throws on an index past the end.
const StepTutorialModel& Current(const TutorialModel& tutorial) {
    return *tutorial.list_step.at(tutorial.current_step);
}

Vec2 MarkerOr(const std::string& name, Vec2 fixed) {
    if (name.empty()) return fixed;
    const Ref<GetWorldPos> marker = GetWorldPos::Find(name);
    // The fixed position serves only steps that name no marker. A named marker that is not found
    // gives the origin.
    return marker ? marker->GetPos() : Vec2();
}

Vec2 SizeOf(const StepTutorialModel& step) {
    Vec2 size{step.w_focus, step.h_focus};
    // The iPad size replaces the usual one before the list's scale applies: 100 by 80 at an
    // itemScale of 1.5 becomes 150 by 120.
    if (step.enable_ipad_focus_size == 1 && GameUtils::IsScreenIpad()) size = {step.w_focus_ipad, step.h_focus_ipad};
    if (const Ref<UINavigation> list = UINavigation::Instance()) size = size * list->itemScale;
    return size;
}

UIFocusHandAnim HandOf(const StepTutorialModel& step) {
    return step.is_hand == 1 ? UIFocusHandAnim::CLICK : UIFocusHandAnim::NONE;
}

// How long a hole may stay out of reach, and how far its marker moves before the hole goes after it (in the world).
constexpr float kPatienceSeconds = 4;
constexpr float kMoved = 0.01f;

// Tests the centre point alone, and the screen's edges count as inside.
bool OnScreen(Vec2 world) {
    const Vec2 point = Camera::WorldToScreen(world);
    return point.x >= 0 && point.y >= 0 && point.x <= Screen::Width() && point.y <= Screen::Height();
}

// Nothing but the overlay and the bubble takes taps: no window that a tutorial opened over them is waiting.
// It runs in each frame that a hole is out of reach: the points share one walk of the scene, as forty walks cost a
// frame some 3 ms on the map.
bool OnlyTheTutorialTakesTaps() {
    constexpr int kAcross = 8;
    constexpr int kUp = 5;
    std::vector<Vec2> points;
    for (int i = 0; i < kAcross; ++i) {
        for (int j = 0; j < kUp; ++j) {
            // The points are the centres of an 8 by 5 grid of cells: on a screen 1600 wide, x runs
            // from 100 to 1500 in steps of 200.
            points.push_back({Screen::Width() * (i + 0.5f) / kAcross, Screen::Height() * (j + 0.5f) / kUp});
        }
    }
    // A point with no graphic under it counts as free. One graphic that belongs to neither the
    // overlay nor the tutorial bubble is enough to make the answer false.
    return std::ranges::none_of(DrawOrder::TopmostAt(points), [](const Graphic* graphic) {
        return graphic && !graphic->node().GetComponentInParent<UIFocusHelper>() &&
               !TutorialManager::HoldsNode(graphic->node());
    });
}

// Something besides the first hole moves the step on.
bool HasOtherWayOn(const StepTutorialModel& step) {
    // One of these is enough to keep the step up, however long its first hole is out of reach.
    return step.allow_tap_bg == 1 || step.allow_tap_background == 1 || step.allow_btn_ok == 1 ||
           !step.event_btn_oke.empty() || step.auto_next_step == 1 || step.enable_focus2 == 1;
}

// Ties a placeholder name in a bubble's text to the booster whose row supplies the price.
struct PlaceholderPrice {
    const char* name;
    BOOST_TYPE booster;
};

constexpr std::array kPrices{
    PlaceholderPrice{"MONEY_MAKER_BOOST_PRICE", BOOST_TYPE::MONEY_MAKER},
    PlaceholderPrice{"TEFLON_BOOST_PRICE", BOOST_TYPE::TEFLON},
    PlaceholderPrice{"FLASH_FRY_BOOST_PRICE", BOOST_TYPE::FLASH_FRY},
    PlaceholderPrice{"COMBO_BOOST_PRICE", BOOST_TYPE::COMBO},
    PlaceholderPrice{"HAPPY_HAND_BOOST_PRICE", BOOST_TYPE::HAPPY_HAND},
};

}  // namespace

// The three-pack price that the bubble names is the one the store asks, sales included.
const BoosterItemCfg* TutorialMapManager::BoosterRow(BOOST_TYPE type) {
    // The unlock checks take their row from here too, so they read the same row as the price. The
    // result may be null, and callers test for it.
    constexpr bool enableSales = true;
    return GameConfigManager::Instance()->tableBooster->GetBoosterItemCfg(type, enableSales);
}

void TutorialMapManager::CreateStep(const TutorialModel& tutorial, Action bubbleAction, Action focusAction,
                                    Action backgroundAction, Action okAction) {
    // Both calls below read the step through tutorial.current_step, so the counter must not move
    // until they have returned.
    TutorialManager::LoadBundle();
    ShowStepBubble(tutorial, std::move(bubbleAction), std::move(okAction));
    ShowStepFocus(tutorial, std::move(focusAction), std::move(backgroundAction));
}

void TutorialMapManager::ShowStepBubble(const TutorialModel& tutorial, Action bubbleAction, Action okAction) {
    const StepTutorialModel& step = Current(tutorial);
    // The two buttons depend on event_btn_oke alone: a step that names just event_btn_not gets
    // neither.
    if (!step.event_btn_oke.empty()) {
        TutorialManager::Hide();
        TutorialManager::SetupButtons(I18nExtension::GetTextI18n("TutorialMap/btn_later"),
                                      I18nExtension::GetTextI18n("TutorialMap/btn_sure"),
                                      GetActionBtnOke(step.event_btn_not), GetActionBtnOke(step.event_btn_oke));
    }
    if (step.is_bubble == 1) {
        TutorialManager::ShowBubble({
            .content = step.key_multi,
            .contentParams = GetTextParams(step.content_params).value_or(I18nParams()),
            .showTapToContinue = step.is_show_tap != 0,
            .showEffect = step.is_fx_bubble != 0,
            .onTapBubbleCallback = bubbleAction,
            .showKey = step.show_key == 1,
            .showMCOnRightSide = step.mc_direction == 1,
            .showOkBtn = step.allow_btn_ok == 1,
            .localPosition = GetPosBubble(tutorial),
            .bubbleScale = {step.bubble_scaleX, step.bubble_scaleY},
            .mcEmotion = step.mc_emotion == 1 ? MC_EMOTION::UPSET : MC_EMOTION::SMILE,
            .actionBtnOk = okAction,
            .btnOkText = step.btn_ok_text,
            .animation = step.anim,
        });
    } else {
        // Takes down a bubble left by the step before, as this step has none of its own.
        TutorialManager::Hide();
    }
}

void TutorialMapManager::ShowStepFocus(const TutorialModel& tutorial, Action focusAction, Action backgroundAction) {
    const StepTutorialModel& step = Current(tutorial);
    // The first step of unlocking a restaurant dims the screen, except while the keys fly in.
    const bool overlay = step.enable_overlay == 1 || (tutorial.key_tut == "unlock_rest" && tutorial.current_step == 0 &&
                                                      !APIItemMapSupport::isRunFxAddKey);
    const UIFocus first{.type = UIFocusType::Circle1,
                        .center = GetPosCircle(tutorial),
                        .size = GetSizeCircle(tutorial),
                        .isShowImage = step.is_circle != 0,
                        .handIndex = HandOf(step),
                        .OnClickBackgroundCallback = backgroundAction,
                        .OnClickFocusCallback = focusAction,
                        .handDirection = step.hand_direction,
                        .delayCircleTime = step.delay_focus,
                        .enableOverlay = overlay,
                        .blurAlpha = step.blur_alpha};
    const Ref<UIFocusHelper> helper = UIFocusHelper::Instance();
    // Clears every earlier hole, so it has to come before the second one is added.
    helper->SetFocusOne(first);
    if (step.enable_focus2 == 1) {
        // The copy keeps the focus callback, hand and darkness of the first, so a tap in either
        // hole runs the same action.
        UIFocus second = first;
        second.type = UIFocusType::Circle2;
        second.center = GetPosCircle2(tutorial);
        second.size = GetSizeCircle2(tutorial);
        // The background callback stays with the first hole alone, or one tap on the background
        // could run it once for each hole.
        second.OnClickBackgroundCallback = nullptr;
        helper->AddOneFocus(second);
    }
    // Null for a step with a fixed position, which Update then neither moves nor drops.
    followed = step.obj_focus.empty() ? nullptr : tutorial.list_step.at(tutorial.current_step);
    followedAt = first.center;
    followAfter = step.delay_focus;
    // Read after the holes are set, because Update stops following as soon as the overlay's id
    // differs from this one.
    followedFocus = helper->countFocusID;
    unreachableFor = 0;
    if (step.delay_focus > 0) {
        // Real time keeps the delay running while the game's time scale is zero. By then
        // current_step is expected to be one past this step, as ReCheckPositonForcus looks one
        // back.
        Tween::Delay(step.delay_focus, Bind([this] { ReCheckPositonForcus(); })).SetRealTime();
    }
    if (step.delay_enable_overlay > 0) {
        Tween::Delay(step.delay_enable_overlay, [helper] {
            // The overlay may be gone when the delay ends, hence the test.
            if (helper) helper->ResetAlphaCover();
        }).SetRealTime();
    }
}

void TutorialMapManager::Update() {
    if (!followed) return;
    const Ref<UIFocusHelper> helper = UIFocusHelper::Instance();
    // Another tutorial has the overlay now, or this step is over.
    if (!_currentTut || !helper || !helper->IsActiveFocus() || helper->countFocusID != followedFocus) {
        followed = nullptr;
        return;
    }
    // Following waits as long as the hole's own delay. The frame that uses up the rest still
    // returns, so neither moving nor the count of unreachable time starts before the next frame.
    if (followAfter > 0) {
        followAfter -= Clock::UnscaledDeltaTime();
        return;
    }
    Follow(*followed);
    // Follow has just updated unreachableFor, so this sees the current frame. A step with another
    // way on is kept, since the player is not stuck there.
    if (unreachableFor > kPatienceSeconds && !HasOtherWayOn(*followed)) DropUnreachableStep();
}

// Does two separate things: counts how long the hole has been out of reach, and moves it if its
// marker has moved.
void TutorialMapManager::Follow(const StepTutorialModel& step) {
    const Ref<GetWorldPos> marker = GetWorldPos::Find(step.obj_focus);
    const Vec2 size = SizeOf(step);
    const bool reachable =
        marker && marker->node().IsActiveInTree() && OnScreen(marker->GetPos()) && size.x > 0 && size.y > 0;
    // The scene is walked only when the hole is out of reach, because || stops at a reachable one.
    // A reachable frame or a window on top sets the count back to 0, so the limit of 4 seconds
    // must pass unbroken.
    unreachableFor = reachable || !OnlyTheTutorialTakesTaps() ? 0 : unreachableFor + Clock::UnscaledDeltaTime();
    // Measured from where the hole was last put, not from the last frame, so slow drift adds up:
    // at 0.003 a frame the hole stays for three frames (0.009) and moves on the fourth (0.012).
    if (!marker || Distance(marker->GetPos(), followedAt) < kMoved) return;
    followedAt = marker->GetPos();
    UIFocusHelper::Instance()->ChangeOldFocusPositionSize(UIFocusType::Circle1, followedAt, size, step.is_circle != 0,
                                                          HandOf(step), step.hand_direction);
}

void TutorialMapManager::DropUnreachableStep() {
    // Clearing the member first means that nothing called below finds a current tutorial, while
    // the local pointer keeps the model alive for the log and the reset.
    const std::shared_ptr<TutorialModel> tutorial = std::exchange(_currentTut, nullptr);
    Log::Warning("The tutorial step points at nothing that can be tapped: " + tutorial->key_tut);
    followed = nullptr;
    // Otherwise the automatic advance could still fire for a tutorial that has been dropped.
    tweenAutoNextStep.Kill();
    // The model outlives this run, so it is rewound to start from its first step next time.
    tutorial->current_step = 0;
    UIFocusHelper::Instance()->HideForcus();
    TutorialManager::Hide();
}

Vec2 TutorialMapManager::GetPosBubble(const TutorialModel& tutorial) {
    const StepTutorialModel& step = Current(tutorial);
    if (step.enable_ipad_pos_bubble == 1 && GameUtils::IsScreenIpad()) {
        return {step.pos_bubbleX_ipad, step.pos_bubbleY_ipad};
    }
    return {step.pos_bubbleX, step.pos_bubbleY};
}

Vec2 TutorialMapManager::GetPosCircle(const TutorialModel& tutorial) {
    const StepTutorialModel& step = Current(tutorial);
    return MarkerOr(step.obj_focus, {step.focus_pos_x1, step.focus_pos_y1});
}

Vec2 TutorialMapManager::GetSizeCircle(const TutorialModel& tutorial) {
    return SizeOf(Current(tutorial));
}

Vec2 TutorialMapManager::GetPosCircle2(const TutorialModel& tutorial) {
    const StepTutorialModel& step = Current(tutorial);
    return MarkerOr(step.obj_focus2, {step.focus_pos_x2, step.focus_pos_y2});
}

// Takes the configured size as it is, without the iPad size or the list's scale that SizeOf
// applies to the first hole.
Vec2 TutorialMapManager::GetSizeCircle2(const TutorialModel& tutorial) {
    const StepTutorialModel& step = Current(tutorial);
    return {step.w_focus2, step.h_focus2};
}

void TutorialMapManager::ReCheckPositonForcus() {
    if (!_currentTut) return;
    // With current_step at 3 this picks step 2, the one on screen. At 0 there is no step before,
    // and nothing is moved.
    const StepTutorialModel* shown = StepAt(*_currentTut, _currentTut->current_step - 1);
    if (!shown) return;
    UIFocusHelper::Instance()->ChangeOldFocusPositionSize(UIFocusType::Circle1, ReGetPosCircle(*_currentTut),
                                                          ReGetSizeCircle(*_currentTut), shown->is_circle != 0,
                                                          HandOf(*shown), shown->hand_direction);
}

Vec2 TutorialMapManager::ReGetPosCircle(const TutorialModel& tutorial) {
    const StepTutorialModel* shown = StepAt(tutorial, tutorial.current_step - 1);
    const Ref<GetWorldPos> marker = shown ? GetWorldPos::Find(shown->obj_focus) : nullptr;
    return marker ? marker->GetPos() : Vec2();
}

Vec2 TutorialMapManager::ReGetSizeCircle(const TutorialModel& tutorial) {
    const StepTutorialModel* shown = StepAt(tutorial, tutorial.current_step - 1);
    return shown ? SizeOf(*shown) : Vec2();
}

Vec2 TutorialMapManager::GetPosBtnAds() const {
    const Ref<GetWorldPos> marker = GetWorldPos::Find("btnAds");
    return marker ? marker->GetPos() : Vec2();
}

// Each name is both the key in the text and the lookup for its value. An empty list gives no
// value, which ShowStepBubble turns into empty parameters.
std::optional<I18nParams> TutorialMapManager::GetTextParams(const std::vector<std::string>& names) {
    if (names.empty()) return std::nullopt;
    I18nParams params;
    for (const std::string& name : names) params[name] = GetTextParamValue(name);
    return params;
}

std::string TutorialMapManager::GetTextParamValue(const std::string& name) {
    for (const PlaceholderPrice& price : kPrices) {
        if (name != price.name) continue;
        const BoosterItemCfg* row = BoosterRow(price.booster);
        // A missing row gives empty text, as does a name outside the table, so the placeholder is
        // still filled in.
        return row ? Strings::ToString(row->costX3) : std::string();
    }
    return {};
}
