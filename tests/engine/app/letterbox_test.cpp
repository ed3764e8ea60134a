/*
 * Checks how a screen of fixed size is fitted into a window, with window places given as
 * fractions.
 */
#include "engine/app/letterbox.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Letterbox, CentresTheScreenAndMapsWindowPlacesBackToIt) {
    // The scale is min(1160/1920, 540/1080) = 0.5, which leaves 100 pixels at each side.
    const Letterbox wide({1920, 1080}, {1160, 540});
    EXPECT_EQ(wide.Viewport(), (Rect{{100, 0}, {1060, 540}}));
    EXPECT_LT(Distance(wide.ToScreen({100.0f / 1160, 0}), {0, 1080}), 0.01f);
    EXPECT_LT(wide.ToScreen({0, 0.5f}).x, 0);

    const Letterbox tallAndDense({960, 540}, {1920, 1280});
    EXPECT_EQ(tallAndDense.Viewport(), (Rect{{0, 100}, {1920, 1180}}));
    EXPECT_LT(Distance(tallAndDense.ToScreen({0.5f, 0.5f}), {480, 270}), 0.01f);
}
