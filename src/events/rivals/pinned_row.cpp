/*
 * Works out where the player's pinned row stands on a race board and moves it there. TakeLimits
 * gathers the edges through RowTop, Height turns them into a height or none, and Place applies it.
 */
#include "events/rivals/pinned_row.h"

namespace KitchenRival {

std::optional<float> PinnedRow::Height(int shownCount, std::optional<float> myRowTop, float topItemPosY,
                                       float bottomItemPosY, float bottomShift, float& lastPinPosY) {
    if (shownCount < 6) return std::nullopt;
    const float bottom = bottomItemPosY - bottomShift;
    // A lastPinPosY of 0 counts as no pin so far, so the bottom limit is used.
    if (!myRowTop) return lastPinPosY != 0 ? lastPinPosY : bottom;
    // With a top limit of 0, a row top at 30 pins at 2, while one at 1 stays unpinned.
    if (*myRowTop > topItemPosY + 2) {
        lastPinPosY = topItemPosY + 2;
        return lastPinPosY;
    }
    if (*myRowTop < bottom) {
        lastPinPosY = bottomItemPosY;
        return bottom;
    }
    return std::nullopt;
}

std::optional<Vec2> PinnedRow::RowTop(const RecycledList& list, int index) {
    const Ref<ListItem> row = list.ShownItem(index);
    if (!row) return std::nullopt;
    const Rect rect = row->node().WorldRect();
    return list.node().WorldToLocal({rect.min.x, rect.max.y});
}

void PinnedRow::TakeLimits(const RecycledList& list, std::optional<Vec2>& topItemPos,
                           std::optional<Vec2>& bottomItemPos) {
    if (!topItemPos) topItemPos = RowTop(list, 0);
    if (!bottomItemPos) bottomItemPos = RowTop(list, 4);
}

void PinnedRow::Place(Node& pin, const RecycledList& list, float y) {
    const float wanted = list.node().LocalToWorld({0, y}).y;
    const Vec2 at = pin.Position();
    // Shifts by the gap between the wanted and present top edge, so the pivot does not matter:
    // position 100 with top 130 and wanted 200 becomes 170.
    pin.SetPosition({at.x, at.y + wanted - pin.WorldRect().max.y});
}

}  // namespace KitchenRival
