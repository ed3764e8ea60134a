/*
 * Plays a running level through the same taps a player makes. After the level has started, a loop
 * gives tutorials the first turn, then waits out pauses, and otherwise lets a Shift ask Cook for a
 * gesture and tap it. Level taps and tutorial taps both go through TapOnceOrTwice, whose memory of
 * recent taps keeps the rate down. Every wait runs the game on, so the loop measures progress by
 * the game's clock.
 */
#include "drive/autoplay/autoplay.h"

#include "drive/autoplay/cook.h"
#include "drive/player.h"
#include "drive/script.h"
#include "engine/core/fresh_start.h"
#include "engine/ui/pointer.h"
#include "kitchen/restaurant/restaurant_controller.h"
#include "level/customers/customers_manager.h"
#include "level/play/gameplay_manager.h"
#include "level/tutorial/tutorial_manager.h"
#include "ui/guide/ui_focus_helper.h"

#include <deque>

namespace drive {
namespace {

using namespace Gameplay;

constexpr size_t kTapsPerSecond = 3;
constexpr float kSecondsPerTap = 1.f / kTapsPerSecond;
// Frames add up to a second only within this.
constexpr double kClockJitter = 1e-3;
constexpr float kGlanceSeconds = 0.1f;
constexpr float kReadingSeconds = 0.7f;
constexpr float kStartPatience = 30;
// A level that stands still this long with nothing to follow has a window open.
constexpr float kPausePatience = 4;
constexpr float kLongestLevel = 900;

constexpr const char* kOkButton = "btnOke";
constexpr const char* kDoubleTapMarker = "doubleClickRoot";

// A dish is listed once for each portion still missing. The order of the bubbles is kept, since
// Cook gives earlier entries more weight.
std::vector<std::string> WantedDishes() {
    std::vector<std::string> dishes;
    for (const OrderFoodPanel* bubble : CustomersManager::Instance()->CurrentOrderedActiveBubbles()) {
        for (const std::string& dish : bubble->GetOrderMiss()) dishes.push_back(dish);
    }
    return dishes;
}

// The two taps of a double tap come together, so an even rest alone would let four taps fall within a second.
void TapOnceOrTwice(Vec2 point, bool twice) {
    static std::deque<double> recent;
    static const FreshStart::Keep atLaunch{recent};
    const size_t taps = twice ? 2 : 1;
    // A clock that went back belongs to another game.
    if (!recent.empty() && recent.back() > Clock::RealTime()) recent.clear();
    while (recent.size() > kTapsPerSecond + 1 - taps) recent.pop_front();
    // With a single tap the queue keeps three older taps at most: after taps at 0, 0.33 and 0.67 s
    // the next one waits until 1 s. With a double tap it keeps two, so no more than one older tap
    // shares a second with the pair.
    if (const double early = recent.empty() ? 0 : recent.front() + 1 - Clock::RealTime(); early > kClockJitter) {
        RunFor(static_cast<float>(early));
    }
    // Taken before the taps, so time that passes while tapping counts as part of the rest.
    const double rested = Clock::RealTime() + kSecondsPerTap * static_cast<double>(taps);
    for (size_t tap = 0; tap < taps; ++tap) {
        recent.push_back(Clock::RealTime());
        TapAt(point);
    }
    RunFor(static_cast<float>(rested - Clock::RealTime()));
}

// The hole in the dark layer that a tutorial points at. The layer's only other control is its background button.
Node* FocusSpot() {
    if (!UIFocusHelper::IsInstanced()) return nullptr;
    for (const Image* image : UIFocusHelper::Instance()->node().GetComponentsInChildren<Image>()) {
        if (image->node().FindComponent<PressHandler>() && !image->GetComponent<Button>()) return &image->node();
    }
    return nullptr;
}

// False means that nothing was tapped, which lets callers chain targets with || until one works.
bool TryTap(Node* node, bool twice) {
    const std::optional<Vec2> point = node ? TapPoint(*node) : std::nullopt;
    if (point) TapOnceOrTwice(*point, twice);
    return point.has_value();
}

// False when no tutorial is asking for anything.
bool FollowTutorial() {
    if (!TutorialManager::IsBubbleActive() && !FocusSpot()) return false;
    RunFor(kReadingSeconds);
    // An OK button goes before the focus spot. The spot gets two taps only while the double tap
    // marker shows.
    if (TryTap(FindShowing(kOkButton), false) || TryTap(FocusSpot(), Shows(kDoubleTapMarker))) return true;
    if (TutorialManager::IsBubbleActive()) {
        TapOnceOrTwice(Camera::WorldToScreen(TutorialManager::GetBubblePosition()), false);
    }
    // True even if nothing could be tapped: the reading time has passed, and the caller counts the
    // tutorial as progress.
    return true;
}

// The player's hands for one level.
class Shift {
public:
    Shift()
        : model_(*RestaurantController::Instance()),
          cook_(model_, !GameplayManager::Instance()->IsMode(MODE_GAMEPLAY::NO_TRASH)) {}

    // Each way out either taps or runs the game for a glance, so the loop in Autoplay can't spin
    // without time passing.
    void Act() {
        const std::optional<Gesture> gesture = cook_.Choose(WantedDishes());
        if (!gesture || WouldBecomeDoubleTap(*gesture)) return RunFor(kGlanceSeconds);
        const std::optional<Vec2> point = TapPoint(*model_.Item(gesture->item).GetPart(gesture->position)->TouchArea());
        if (!point) return RunFor(kGlanceSeconds);
        last_ = *gesture;
        lastTapTime_ = Clock::RealTime();
        TapOnceOrTwice(*point, gesture->twice);
    }

private:
    // A second tap on the same part too soon would be taken as a double tap and do something else.
    // Items without a double tap handler needn't wait.
    bool WouldBecomeDoubleTap(const Gesture& gesture) const {
        return gesture.item == last_.item && gesture.position == last_.position && model_.TakesDoubleTaps(last_.item) &&
               Clock::RealTime() - lastTapTime_ < HierachyItemPart::kDoubleTapSeconds + kGlanceSeconds;
    }

    // Must stay above cook_: members are built in this order, and the Cook reads the model's rules
    // in its constructor and keeps a reference to it.
    KitchenModel model_;
    Cook cook_;
    Gesture last_;
    double lastTapTime_ = 0;
};

// Tutorials are followed here too, as one may need an answer before the level starts.
void WaitForLevel() {
    const double giveUp = Clock::RealTime() + kStartPatience;
    while (!GameplayManager::LevelStarted) {
        if (Clock::RealTime() > giveUp) throw Failure("no level is running");
        if (!FollowTutorial()) RunFor(kGlanceSeconds);
    }
}

const Step kAutoplay("autoplay", "[S]", [](const Arguments& args) {
    Autoplay(args.Count() > 0 ? std::optional(args.Number(0)) : std::nullopt);
});

}  // namespace

void Autoplay(std::optional<float> seconds) {
    WaitForLevel();
    Shift shift;
    const double end = Clock::RealTime() + seconds.value_or(kLongestLevel);
    double lastMoving = Clock::RealTime();
    while (Clock::RealTime() < end) {
        // lastMoving stands still only while the game is paused without a tutorial. After more
        // than 4 s of that, the level is taken to wait for a decision.
        if (!GameplayManager::LevelStarted || Clock::RealTime() - lastMoving > kPausePatience) return;
        if (!FollowTutorial()) {
            if (Vostrel::Utilities::IsTrue(GameplayManager::IsPausedOrStoppedAllMotions)) {
                RunFor(kGlanceSeconds);
                continue;
            }
            shift.Act();
        }
        lastMoving = Clock::RealTime();
    }
    // Running out of time is the normal end when the caller set a limit, and a failure when the
    // level had the full 900 s.
    if (!seconds) throw Failure(Format("the level is still running after {} s", kLongestLevel));
}

}  // namespace drive
