#pragma once

#include <optional>

#include "engine/engine.h"

namespace KitchenRival {

// The player's row of a race board sticks to the list's top or bottom edge while it is scrolled past. Heights are
// the top edges of rows in the list's own space, where y grows upwards.
struct PinnedRow {
    // Where a pinned row stands, or none to hide it. `myRowTop` is the top of the player's row when it is shown,
    // `bottomShift` moves the bottom limit down from `bottomItemPos`. Remembers in `lastPinPosY` where it pinned last,
    // for the frames in which the player's row is out of view.
    static std::optional<float> Height(int shownCount, std::optional<float> myRowTop, float topItemPosY,
                                       float bottomItemPosY, float bottomShift, float& lastPinPosY);

    // The limits: the top corner of row 0 and of row 4, each taken the first time that row is in view.
    static void TakeLimits(const RecycledList& list, std::optional<Vec2>& topItemPos,
                           std::optional<Vec2>& bottomItemPos);
    // The top-left corner of a shown row, in the list's space.
    static std::optional<Vec2> RowTop(const RecycledList& list, int index);
    // Moves the pinned row so that its top edge lies at that height.
    static void Place(Node& pin, const RecycledList& list, float y);
};

}  // namespace KitchenRival
