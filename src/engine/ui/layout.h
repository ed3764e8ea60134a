#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {

ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// In a template: "all", "x y" or "left top right bottom".
struct Padding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static Padding FromText(std::string_view text);
    std::string ToText() const;
    Vec2 Total() const { return {left + right, top + bottom}; }
    bool operator==(const Padding&) const = default;
};

namespace Layout {

/// Lays out the subtree at once, for code that needs the sizes and places before the frame ends, or that changed a
/// layout's fields.
void Rebuild(Node& root);
/// The frame's step. It does next to nothing when no size, text or child list has changed.
void Update();

}  // namespace Layout

/// A component that the layout step runs. Disable it and the nodes keep the places and sizes that they have.
class LayoutRule : public Component {
public:
    /// Sizes the node for its content. Children come before their parents.
    virtual void Fit() = 0;
    /// Places the children. Parents come first.
    virtual void Arrange(bool /*force*/) {}
    /// Whether the content has changed in a way that nodes do not notice.
    virtual bool IsStale() const { return false; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Tells the row, column or grid above how to treat this node.
class LayoutItem : public Component {
    COMPONENT(LayoutItem, Component);

    bool ignoreLayout = false;
    /// Above 0, its length in a row or column is that share of the space that the others leave.
    float flexible = 0;
};

/// Places its active children. Without a size of its own it takes that of its content, and so does a Text in it.
class LayoutGroup : public LayoutRule {
    COMPONENT(LayoutGroup, Component);

    Alignment align = Alignment::Center;
    Padding padding;
    bool reverse = false;
    bool fitWidth = false;
    bool fitHeight = false;

    /// What the children need, with gaps and padding.
    Vec2 ContentSize() const;
    void Fit() override;
    void Arrange(bool force) override;

protected:
    /// A child's box, measured right and down from the top left corner of the children as a block.
    struct Slot {
        Node* node = nullptr;
        Vec2 corner;
        Vec2 size;
        bool operator==(const Slot&) const = default;
    };

    /// Fills in the slots, which come with their nodes' sizes, and returns the size of the block.
    virtual Vec2 Plan(std::vector<Slot>& slots, Vec2 room) const = 0;
    /// The share of spare room that goes to the left and above.
    Vec2 AlignmentShare() const;
    void OnEnable() override;

private:
    std::vector<Slot> Slots() const;

    std::vector<Slot> arranged_;
    Rect arrangedBox_;
};

/// What rows and columns share. A child that is stretched across the line stays so.
class LinearLayout : public LayoutGroup {
    COMPONENT(LinearLayout, LayoutGroup);

    float gap = 0;

protected:
    Vec2 PlanLine(std::vector<Slot>& slots, Vec2 room, float Vec2::* along, float Vec2::* across) const;
};

/// From left to right: <Row gap="40">.
class Row : public LinearLayout {
    COMPONENT(Row, LinearLayout);

protected:
    Vec2 Plan(std::vector<Slot>& slots, Vec2 room) const override;
};

/// From top to bottom: <Column gap="20" align="Top">.
class Column : public LinearLayout {
    COMPONENT(Column, LinearLayout);

protected:
    Vec2 Plan(std::vector<Slot>& slots, Vec2 room) const override;
};

/// Equal cells, row by row: <Grid columns="4" gap="20">. A short last row is aligned like the whole.
class Grid : public LayoutGroup {
    COMPONENT(Grid, LayoutGroup);

    /// Without one, a cell is as large as the largest child. Children keep their own sizes, centred in their cells.
    Vec2 cell;
    Vec2 gap;
    /// With neither, as many columns as the width holds.
    int columns = 0;
    int rows = 0;

protected:
    Vec2 Plan(std::vector<Slot>& slots, Vec2 room) const override;
};

/// Gives its node the size that its text, image or layout group prefers.
class SizeFitter : public LayoutRule {
    COMPONENT(SizeFitter, Component);

    bool fitWidth = true;
    bool fitHeight = true;
    /// Added to the preferred size.
    Vec2 margin;
    /// Above 0, a longer text wraps at this width.
    float maxWidth = 0;
    Event<> onResized;

    void Fit() override;
    bool IsStale() const override;

private:
    Vec2 FittedSize() const;
};

/// Shrinks and lowers its node where the parent is too short for it, so that the node, with what juts out above and
/// below it, stays clear of a band along the parent's top (where a bar of counters stands) and of its bottom edge.
/// Where there is room it keeps its own place and leaves its scale alone.
class FitUnderBand : public LayoutRule {
    COMPONENT(FitUnderBand, Component);

    float band = 0;
    float above = 0;
    float below = 0;
    float margin = 0;

    void Fit() override;
    bool IsStale() const override;

private:
    std::pair<float, float> Target() const;
    std::optional<Vec2> home_;
    // Whether the node stands shrunk or moved, and must be put back once there is room.
    bool fitted_ = false;
};

}  // namespace engine
