/*
 * Flattens the scene tree into one list of graphics, each with its final transform, clip, opacity,
 * tap switch and sorting keys. The walk passes a state down from parent to child, which canvases,
 * groups and masks alter on the way, and a sort then puts the list in drawing order. Painting goes
 * through that list from the bottom up, while tap tests look for the topmost entry first, so what
 * is seen on top is also what is tapped first.
 */
#include "engine/render/draw_order.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_group.h"
#include "engine/render/mask.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

enum class Role { None, Graphic, Canvas, Group, Mask };

/// Remembered for each class, since four failed casts for every component would be most of the walk's time.
Role RoleOf(const Component& component) {
    static std::unordered_map<const ComponentType*, Role> roles;
    const auto [entry, isNew] = roles.try_emplace(&component.Type(), Role::None);
    if (isNew) {
        // The tests run once for each class, and a class that passed more than one would keep the
        // last role.
        if (dynamic_cast<const Graphic*>(&component)) entry->second = Role::Graphic;
        if (dynamic_cast<const Canvas*>(&component)) entry->second = Role::Canvas;
        if (dynamic_cast<const CanvasGroup*>(&component)) entry->second = Role::Group;
        if (dynamic_cast<const Mask*>(&component)) entry->second = Role::Mask;
    }
    return entry->second;
}

/// Goes down the tree, handing each node what its ancestors decided.
class Walk {
public:
    explicit Walk(const Rect& screen) : screen_(screen) {}

    void VisitRoot(const Node& root, const Affine& toScreen) { Visit(root, {toScreen, screen_}); }

    // Layer decides before order, so layer 0 with order 5 lies below layer 1 with order -3. The
    // sort must be stable: on a tie the walk's order stands, which puts a parent below its
    // children and earlier siblings below later ones. The list is moved out, so a walk can be
    // sorted only once.
    std::vector<PlacedGraphic> Sorted() {
        std::ranges::stable_sort(placed_, [](const PlacedGraphic& a, const PlacedGraphic& b) {
            return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
        });
        return std::move(placed_);
    }

private:
    struct Inherited {
        Affine toScreen;
        Rect clip;
        float opacity = 1;
        int layer = 0;
        int order = 0;
        bool inCanvas = false;
        bool canvasTakesTaps = true;
        bool groupsTakeTaps = true;
    };

    // Works in two passes, since a canvas or group may come after a graphic among the node's
    // components and must still affect it. The first pass collects the node's graphics and updates
    // the state, and the second places them with the finished state. The state is taken by value,
    // so nothing a node changes reaches its siblings.
    void Visit(const Node& node, Inherited state) {
        const std::size_t firstOwn = placed_.size();
        bool masks = false;
        for (const Shared<Component>& component : node.Components()) {
            const Role role = RoleOf(*component);
            if (!component->IsEnabled()) {
                // A disabled canvas hides its whole subtree: the graphics already added for this
                // node are dropped, and its children are not visited.
                if (role == Role::Canvas) return placed_.resize(firstOwn);
                continue;
            }
            if (role == Role::Graphic) placed_.emplace_back().graphic = static_cast<Graphic*>(component.Get());
            if (role == Role::Canvas) Enter(static_cast<const Canvas&>(*component), state);
            if (role == Role::Group) Enter(static_cast<const CanvasGroup&>(*component), state);
            if (role == Role::Mask) masks = true;
        }
        for (std::size_t i = firstOwn; i < placed_.size(); ++i) Place(placed_[i], state);

        // Applied after the node's own graphics are placed, so a mask clips its descendants but
        // not its own node.
        if (masks) state.clip = state.clip.Intersection(state.toScreen.Bounds(node.LocalRect()));
        // Kept apart because the loop overwrites the state's transform for each child.
        const Affine toScreen = state.toScreen;
        for (const Shared<Node>& child : node.ChildList()) {
            if (!child->IsActiveSelf()) continue;
            state.toScreen = toScreen * child->LocalTransform();
            Visit(*child, state);
        }
    }

    // An outermost or overriding canvas starts afresh: it sets its own layer and order, drops the
    // masks above and ignores the tap switches of outer canvases. Other nested canvases keep all
    // of that and can only turn taps off. Opacity and the groups' tap switch carry through in both
    // cases.
    void Enter(const Canvas& canvas, Inherited& state) const {
        if (!state.inCanvas || canvas.overrideSorting) {
            state.layer = SortingLayerRank(canvas.sortingLayer);
            state.order = canvas.sortingOrder;
            state.clip = screen_;
            state.canvasTakesTaps = true;
        }
        state.inCanvas = true;
        state.canvasTakesTaps = state.canvasTakesTaps && canvas.takesTaps;
    }

    static void Enter(const CanvasGroup& group, Inherited& state) {
        // Nested alphas multiply: 0.5 inside 0.5 gives 0.25, or 0.5 if the inner group ignores its
        // parents.
        state.opacity = (group.ignoreParentGroups ? 1 : state.opacity) * Clamp01(group.alpha);
        state.groupsTakeTaps = (group.ignoreParentGroups || state.groupsTakeTaps) && group.takesTaps;
    }

    static void Place(PlacedGraphic& placed, const Inherited& state) {
        const Graphic& graphic = *placed.graphic;
        // Naming a layer lifts a graphic out of its canvas's sorting only; its clip, opacity and
        // taps are still inherited.
        const bool sortsAlone = !graphic.sortingLayer.empty();
        placed.toScreen = state.toScreen;
        placed.clip = state.clip;
        placed.opacity = state.opacity;
        placed.takesTaps = graphic.takesTaps && state.canvasTakesTaps && state.groupsTakeTaps;
        placed.layer = sortsAlone ? SortingLayerRank(graphic.sortingLayer) : state.layer;
        placed.order = sortsAlone ? graphic.sortingOrder : state.order;
    }

    Rect screen_;
    std::vector<PlacedGraphic> placed_;
};

// A determinant of zero means the graphic is squashed to no area, and that its transform has no
// inverse. The tap test relies on this check before it inverts.
bool CanShow(const PlacedGraphic& placed) {
    return !placed.clip.IsEmpty() && placed.toScreen.Determinant() != 0;
}

// Opacity plays no part here, so a fully transparent graphic can still take taps although it is
// not painted.
bool TakesTap(const PlacedGraphic& placed, Vec2 screenPoint) {
    return placed.takesTaps && CanShow(placed) && placed.clip.Contains(screenPoint) &&
           placed.graphic->Covers(placed.toScreen.Inverse().Apply(screenPoint));
}

}  // namespace

std::vector<PlacedGraphic> DrawOrder::Collect() {
    Walk walk({{}, Screen::Size()});
    for (const Shared<Node>& root : Scenes::Roots()) {
        // Only roots need the check of the whole tree, as the walk tests each child's own switch
        // on the way down.
        if (root->IsActiveInTree()) walk.VisitRoot(*root, Camera::View() * root->LocalTransform());
    }
    return walk.Sorted();
}

std::vector<PlacedGraphic> DrawOrder::Collect(Node& root, const Affine& toScreen, const Rect& clip) {
    Walk walk(clip);
    // Neither the camera nor the root's local transform is applied, and whether the root is active
    // is not asked.
    walk.VisitRoot(root, toScreen);
    return walk.Sorted();
}

std::vector<Graphic*> DrawOrder::HitTest(Vec2 screenPoint) {
    std::vector<Graphic*> hits;
    for (const PlacedGraphic& placed : Collect()) {
        if (TakesTap(placed, screenPoint)) hits.push_back(placed.graphic);
    }
    std::reverse(hits.begin(), hits.end());
    return hits;
}

std::vector<Graphic*> DrawOrder::TopmostAt(const std::vector<Vec2>& screenPoints) {
    const std::vector<PlacedGraphic> placed = Collect();
    std::vector<Graphic*> topmost;
    for (const Vec2 point : screenPoints) {
        const auto hit =
            std::find_if(placed.rbegin(), placed.rend(), [&](const auto& each) { return TakesTap(each, point); });
        // Each point adds one entry, even on a miss, so results line up with the points by index.
        topmost.push_back(hit == placed.rend() ? nullptr : hit->graphic);
    }
    return topmost;
}

void DrawOrder::Paint(const std::vector<PlacedGraphic>& graphics, DrawList& list) {
    list.Clear();
    for (const PlacedGraphic& placed : graphics) {
        Graphic& graphic = *placed.graphic;
        Painter painter(list, placed.toScreen, placed.clip);
        painter.tint = graphic.color * graphic.stateTint;
        painter.material = graphic.material;
        painter.opacity = placed.opacity;
        // Skipped before drawing, so that what cannot be seen adds no vertices or batches.
        if (painter.tint.a <= 0 || painter.opacity <= 0 || !CanShow(placed)) continue;
        Guarded("drawing", [&] { graphic.Draw(painter); });
    }
}

}  // namespace engine
