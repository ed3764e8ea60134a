#pragma once

#include "foundation/values/rect_transform_data.h"
#include "kitchen/level_data/gameplay_file_base.h"

namespace Gameplay {

// One item's timers. A layout's position is subtracted from that of its food, in world units.
struct TimerPackData {
    std::string name;
    std::vector<Vostrel::RectTransformData> rects;
    FIELDS(name, rects);
};

// A restaurant's "Timer.json" or "HeatTimer.json".
struct TimerPackDataList : GameplayFileBase {
    std::vector<TimerPackData> list;
    FIELDS_WITH_BASE(GameplayFileBase, list);
};

}  // namespace Gameplay
