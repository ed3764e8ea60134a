#include "events/rivals/pinned_row.h"
#include "harness/engine_test.h"

using KitchenRival::PinnedRow;

// The limits are 100 (row 0's top) and -200 (row 4's); the compact board's bottom lies 3 lower.
TEST(PinnedRow, StandsAtTheEdgeThePlayersRowWasScrolledPast) {
    const struct {
        int shown;
        std::optional<float> mine;
        float shift, last;
        std::optional<float> at;
        float lastAfter;
    } cases[] = {
        {5, 150.f, 0, 0, std::nullopt, 0},   // A short list never pins.
        {6, 150.f, 0, 0, 102.f, 102},        // Scrolled above the top.
        {6, 101.f, 0, 0, std::nullopt, 0},   // Within 2 of the top still shows itself.
        {6, -250.f, 0, 0, -200.f, -200},     // Below the bottom.
        {6, -201.f, 3, 0, std::nullopt, 0},  // The compact board's bottom is lower.
        {6, -250.f, 3, 0, -203.f, -200},
        {6, std::nullopt, 0, 0, -200.f, 0},     // Out of view before it ever pinned: the bottom.
        {6, std::nullopt, 0, 102, 102.f, 102},  // Out of view: where it pinned last.
        {6, 0.f, 0, 102, std::nullopt, 102},    // In view between the limits.
    };
    for (const auto& one : cases) {
        float last = one.last;
        EXPECT_EQ(PinnedRow::Height(one.shown, one.mine, 100, -200, one.shift, last), one.at)
            << one.shown << " " << one.mine.value_or(-1) << " " << one.shift;
        EXPECT_EQ(last, one.lastAfter);
    }
}
