/*
 * Taps on the guide's overlay and reads back what its focus holes report. Each callback appends
 * one character to a shared string, so one comparison checks the kind, number and order of the
 * answers. Taps are given in world units and converted to the screen.
 */
#include "ui/guide/ui_focus_helper.h"

#include "harness/game_test.h"

namespace {

class FocusOverlay : public GameTest {
protected:
    UIFocus Counting(UIFocusType type, Vec2 center) {
        return {.type = type,
                .center = center,
                .size = {100, 80},
                .OnClickBackgroundCallback = [this] { taps += 'b'; },
                .OnClickFocusCallback = [this] { taps += '1'; },
                .OnDoubleClickFocusCallback = [this] { taps += '2'; }};
    }

    // The rest after a tap decides whether the next one can still make a double tap with it.
    static void TapWorld(Vec2 point, float rest) {
        drive::TapAt(Camera::WorldToScreen(point));
        RunFor(rest);
    }

    UIFocusHelper& overlay = *UIFocusHelper::Instance();
    std::string taps;
};

TEST_F(FocusOverlay, TellsTapsApartInEverySlotWhileTheGameIsPaused) {
    Clock::SetTimeScale(0);
    for (const UIFocusType type : {UIFocusType::Circle1, UIFocusType::Rect2}) {
        taps.clear();
        overlay.SetFocusOne(Counting(type, {2, 1}));
        // A tap left alone for 0.3 seconds gives "1", two taps 0.05 apart give a single "2" with
        // no "1" before it, and a tap beside the hole gives "b".
        TapWorld({2, 1}, 0.3f);
        TapWorld({2, 1}, 0.05f);
        TapWorld({2, 1}, 0.5f);
        TapWorld({-2, 1}, 0.3f);
        EXPECT_EQ(taps, "12b");
    }
    overlay.HideForcus();
    TapWorld({2, 1}, 0.3f);
    EXPECT_EQ(taps, "12b");
}

TEST_F(FocusOverlay, ASecondFocusKeepsTheFirstHoleAndSizesAreClamped) {
    overlay.SetFocusOne(Counting(UIFocusType::Circle1, {2, 0}));
    overlay.AddOneFocus({.type = UIFocusType::Rect1, .size = {600, 50}});
    EXPECT_EQ(overlay.currentShaderType, UIFocusShaderType::Circle_Rect);
    // World x 2 lies at 216 on the cover, 108 to the unit. The second focus must not move this
    // hole.
    EXPECT_NEAR(overlay._coverImage->circles[0].center.x, 216, 0.1);
    // The width 600 is cut to 500, while 50 stays as it is.
    EXPECT_EQ(overlay._coverImage->rects[0].halfSize, Vec2(500, 50));
}

TEST_F(FocusOverlay, AFocusMovedDuringItsDelayStaysThereAndGetsItsCallbacks) {
    UIFocus focus = Counting(UIFocusType::Circle1, {2, 0});
    focus.delayCircleTime = 1;
    overlay.SetFocusOne(focus);
    // The move comes before the delay of one second has run out. When the hole then appears, it
    // must not go back to {2, 0}.
    overlay.ChangeOldFocusPositionSize(focus.type, {-3, 0}, focus.size, true, UIFocusHandAnim::CLICK);
    RunFor(1.1f);
    TapWorld({-3, 0}, 0.3f);
    EXPECT_EQ(taps, "1");
}

}  // namespace
