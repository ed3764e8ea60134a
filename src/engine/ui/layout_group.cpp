/*
 * Places a group's children in a line or a grid, and sizes the group for them where it has no size
 * of its own. Fit gives unsized texts a fitter and then measures the content; Arrange plans again
 * within the final box, aligns the block and writes sizes and positions. Both rely on the virtual
 * Plan, which changes only the slots that it is given and not the nodes. Plans count downwards
 * from the top left, and Arrange alone converts them to node space.
 */
#include <algorithm>

#include "engine/render/text.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

bool IsStretched(const Node& node, float Vec2::* axis) {
    return node.AnchorMin().*axis != node.AnchorMax().*axis;
}

float FlexibleShare(const Node& node) {
    const auto* item = node.FindComponent<LayoutItem>();
    return item ? item->flexible : 0;
}

bool TakesPart(const Node& child) {
    if (!child.IsActiveSelf()) return false;
    const auto* item = child.FindComponent<LayoutItem>();
    return !(item && item->ignoreLayout);
}

// Stretching along one axis says nothing about the other, which still counts as not given.
bool LacksSize(const Node& node, float Vec2::* axis) {
    return !node.HasExplicitSize() && !IsStretched(node, axis);
}

// Whether it gave the child a fitter, which sizes it.
bool FitUnsizedText(Node& child) {
    // A child that already has a fitter is skipped, so repeated fits do not add more.
    if (child.HasExplicitSize() || !child.FindComponent<Text>() || child.FindComponent<SizeFitter>()) return false;
    const Ref<SizeFitter> fitter = child.AddComponent<SizeFitter>();
    // In a row the line sets a flexible child's width, and a fitter would keep undoing that.
    fitter->fitWidth = LacksSize(child, &Vec2::x) && FlexibleShare(child) <= 0;
    fitter->fitHeight = LacksSize(child, &Vec2::y);
    fitter->Fit();
    return true;
}

}  // namespace

COMPONENT_FIELDS(LayoutGroup, align, padding, reverse, fitWidth, fitHeight);
COMPONENT_FIELDS(LinearLayout, gap);
COMPONENT_FIELDS(Row);
COMPONENT_FIELDS(Column);
COMPONENT_FIELDS(Grid, cell, gap, columns, rows);

void LayoutGroup::OnEnable() {
    LayoutRule::OnEnable();
    // Forgets the last plan, so that the next Arrange places the children even if the plan comes
    // out the same.
    arranged_.clear();
}

std::vector<LayoutGroup::Slot> LayoutGroup::Slots() const {
    std::vector<Slot> slots;
    slots.reserve(node().ChildList().size());
    for (Node* child : node().ChildList()) {
        if (TakesPart(*child)) slots.push_back({child, {}, child->Size()});
    }
    if (reverse) std::ranges::reverse(slots);
    return slots;
}

// Relies on Alignment listing three rows of three, from the top left. Right has index 5, so it
// gives 5 % 3 = 2 and 5 / 3 = 1, halved to {1, 0.5}.
Vec2 LayoutGroup::AlignmentShare() const {
    const int index = static_cast<int>(align);
    return Vec2{static_cast<float>(index % 3), static_cast<float>(index / 3)} / 2;
}

Vec2 LayoutGroup::ContentSize() const {
    std::vector<Slot> slots = Slots();
    return Plan(slots, node().Size() - padding.Total()) + padding.Total();
}

void LayoutGroup::Fit() {
    std::vector<Slot> slots = Slots();
    // In the children's order, as the fitters join the layout in the order that they are added.
    const auto fit = [](Slot& slot) {
        if (FitUnsizedText(*slot.node)) slot.size = slot.node->Size();
    };
    if (reverse) {
        std::for_each(slots.rbegin(), slots.rend(), fit);
    } else {
        std::ranges::for_each(slots, fit);
    }
    // Remembered in the fields, because the first fit gives the node a size.
    fitWidth |= LacksSize(node(), &Vec2::x);
    fitHeight |= LacksSize(node(), &Vec2::y);
    if (!fitWidth && !fitHeight) return;
    const Vec2 content = Plan(slots, node().Size() - padding.Total()) + padding.Total();
    const Vec2 size{fitWidth ? content.x : node().Size().x, fitHeight ? content.y : node().Size().y};
    if (Distance(size, node().Size()) > 0.01f) node().SetSize(size);
}

void LayoutGroup::Arrange(bool force) {
    const Rect box = node().LocalRect();
    const Vec2 room = box.Size() - padding.Total();
    std::vector<Slot> slots = Slots();
    // A block 300 wide in a room of 500, centred, starts 100 after the left padding. One that is
    // larger than the room gets a negative offset and juts out on both sides.
    const Vec2 inset = Vec2{padding.left, padding.top} + (room - Plan(slots, room)) * AlignmentShare();
    for (Slot& slot : slots) slot.corner += inset;
    // An unchanged plan leaves the children alone, so that a tween may move them meanwhile.
    if (slots == arranged_ && box == arrangedBox_ && !force) return;

    for (const Slot& slot : slots) {
        if (Distance(slot.size, slot.node->Size()) > 0.01f) slot.node->SetSize(slot.size);
        // Flips the vertical axis: with the box's top at 100, a corner 20 down and a height of 30,
        // the bottom is at 50.
        const Vec2 bottomLeft{box.min.x + slot.corner.x, box.max.y - slot.corner.y - slot.size.y};
        slot.node->SetLocalPosition(bottomLeft + slot.size * slot.node->Pivot());
    }
    arranged_ = std::move(slots);
    arrangedBox_ = box;
}

// Rows and columns share this by naming their main axis `along` and the other `across`. With room
// 500, gap 10, a fixed child of 100 and two flexible ones of shares 1 and 3, the spare 380 splits
// into 95 and 285.
Vec2 LinearLayout::PlanLine(std::vector<Slot>& slots, Vec2 room, float Vec2::* along, float Vec2::* across) const {
    if (slots.empty()) return {};
    float spare = room.*along - gap * static_cast<float>(slots.size() - 1);
    // Each child's share, looked up once for both walks.
    constexpr std::size_t kSharesAtHand = 32;
    float sharesAtHand[kSharesAtHand];
    std::vector<float> moreShares;
    float* share = sharesAtHand;
    if (slots.size() > kSharesAtHand) {
        moreShares.resize(slots.size());
        share = moreShares.data();
    }
    float shares = 0;
    Vec2 block;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Slot& slot = slots[i];
        share[i] = FlexibleShare(*slot.node);
        shares += share[i];
        if (share[i] <= 0) spare -= slot.size.*along;
        // A stretched child takes its extent from the parent, so it has no say in how thick the
        // line is.
        if (!IsStretched(*slot.node, across)) block.*across = std::max(block.*across, slot.size.*across);
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = slots[i];
        // Where the fixed children overfill the room, flexible ones shrink to zero instead of
        // going negative.
        if (share[i] > 0) slot.size.*along = std::max(0.f, spare) * share[i] / shares;
        if (IsStretched(*slot.node, across)) slot.size.*across = std::min(slot.size.*across, room.*across);
        slot.corner.*along = block.*along;
        slot.corner.*across = (block.*across - slot.size.*across) * AlignmentShare().*across;
        block.*along += slot.size.*along + gap;
    }
    // The walk adds a gap after the last child too.
    block.*along -= gap;
    return block;
}

Vec2 Row::Plan(std::vector<Slot>& slots, Vec2 room) const {
    return PlanLine(slots, room, &Vec2::x, &Vec2::y);
}

Vec2 Column::Plan(std::vector<Slot>& slots, Vec2 room) const {
    return PlanLine(slots, room, &Vec2::y, &Vec2::x);
}

Vec2 Grid::Plan(std::vector<Slot>& slots, Vec2 room) const {
    if (slots.empty()) return {};
    Vec2 cellSize = cell;
    for (const Slot& slot : slots) {
        // An extent that is not given grows to the largest child's.
        if (cell.x <= 0) cellSize.x = std::max(cellSize.x, slot.size.x);
        if (cell.y <= 0) cellSize.y = std::max(cellSize.y, slot.size.y);
    }
    const Vec2 step = cellSize + gap;
    const int count = static_cast<int>(slots.size());
    // Columns win over rows. Ten children in 4 rows need (10 + 3) / 4 = 3 columns. By width, n
    // cells have only n - 1 gaps, so one gap is added to the room: 340 with cells of 100 and gap
    // 20 holds 360 / 120 = 3. The 0.01 absorbs rounding, and the 1 prevents a division by zero.
    const int wanted = columns > 0 ? columns
                       : rows > 0  ? (count + rows - 1) / rows
                                   : FloorToInt((room.x + gap.x + 0.01f) / std::max(step.x, 1.f));
    const int perRow = Clamp(wanted, 1, count);
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        // Empty places in the last row: 10 children at 4 per row leave 2 in row 2, which moves its
        // children one step right when centred. Full rows get 0.
        const int missing = std::max(0, (row + 1) * perRow - count);
        const Vec2 place{static_cast<float>(i % perRow) + static_cast<float>(missing) * AlignmentShare().x,
                         static_cast<float>(row)};
        slots[i].corner = place * step + (cellSize - slots[i].size) / 2;
    }
    return Vec2{static_cast<float>(perRow), static_cast<float>((count + perRow - 1) / perRow)} * step - gap;
}

}  // namespace engine
