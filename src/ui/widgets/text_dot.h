#pragma once

#include "engine/engine.h"

// A line of a name, a row of dots and a value. The name and the dots have their pivots on the left, the value on the
// right.
struct TextDot {
    float WIDTH_TOTAL = 420;
    Ref<Text> txtBegin;
    Ref<Text> txtEnd;
    Ref<Text> txtDot;
    float MaxBeginTextWidth = 150;
    float MaxEndTextWidth = 100;
    FIELDS(WIDTH_TOTAL, txtBegin, txtEnd, txtDot, MaxBeginTextWidth, MaxEndTextWidth);

    // Fits the dots between the two texts as they now read.
    void UpdateUI();
};
