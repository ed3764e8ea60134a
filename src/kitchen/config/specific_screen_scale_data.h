#pragma once

#include "foundation/values/value_records.h"

namespace Gameplay {

// How the kitchen is fitted on screens whose long side is less than `smallerThanRadio` times the short one.
struct SpecificScreenScaleData {
    float smallerThanRadio = 0;
    Vostrel::Vector3Custom localScale;
    Vostrel::Vector3Custom localPosition;
    FIELDS(smallerThanRadio, localScale, localPosition);
};

struct OverrideSpecificScreenScaleData {
    int restaurant = 0;
    std::vector<SpecificScreenScaleData> data;
    FIELDS(restaurant, data);
};

}  // namespace Gameplay
