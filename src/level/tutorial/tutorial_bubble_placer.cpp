#include "level/tutorial/tutorial_bubble_placer.h"

#include "app/guide/ui_focus_helper.h"

namespace Gameplay {
namespace {

// World units between the bubble and a hole, and between the bubble and the screen's edge.
constexpr float kGap = 0.08f;

bool Overlaps(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

Rect Moved(const Rect& rect, Vec2 by) {
    return {rect.min + by, rect.max + by};
}

bool Inside(const Rect& rect, const Rect& screen) {
    return rect.min.x >= screen.min.x && rect.max.x <= screen.max.x && rect.min.y >= screen.min.y &&
           rect.max.y <= screen.max.y;
}

bool CoversAny(const std::vector<Rect>& drawn, const std::vector<Rect>& holes, Vec2 by) {
    return AnyOf(drawn, [&](const Rect& part) {
        return AnyOf(holes, [&](const Rect& hole) { return Overlaps(Moved(part, by), hole); });
    });
}

// The nearest move that takes every drawn part off every hole and keeps them on the screen; none when they cover none.
std::optional<Vec2> MoveOff(const std::vector<Rect>& drawn, const std::vector<Rect>& holes, const Rect& screen) {
    if (!CoversAny(drawn, holes, {})) return std::nullopt;
    std::vector<Vec2> moves;
    for (const Rect& part : drawn) {
        for (const Rect& hole : holes) {
            moves.push_back({0, hole.max.y + kGap - part.min.y});
            moves.push_back({0, hole.min.y - kGap - part.max.y});
            moves.push_back({hole.max.x + kGap - part.min.x, 0});
            moves.push_back({hole.min.x - kGap - part.max.x, 0});
        }
    }
    std::optional<Vec2> best;
    for (const Vec2 move : moves) {
        const bool onScreen = AllOf(drawn, [&](const Rect& part) { return Inside(Moved(part, move), screen); });
        if (!onScreen || CoversAny(drawn, holes, move)) continue;
        if (!best || move.Length() < best->Length()) best = move;
    }
    return best;
}

}  // namespace

COMPONENT_FIELDS(TutorialBubblePlacer);

void TutorialBubblePlacer::SetWanted(Vec2 localPosition) {
    wanted = localPosition;
    bubble->SetLocalPosition(localPosition);
}

void TutorialBubblePlacer::LateUpdate() {
    if (!bubble || !bubble->IsActiveInTree() || !UIFocusHelper::IsInstanced()) return;
    // Measured where the step wants it, so that the move does not feed on itself from frame to frame.
    const Vec2 shift = bubble->Position() - bubble->Parent()->LocalToWorld(wanted);
    std::vector<Rect> drawn;
    for (const Ref<Node>& part : parts) {
        if (part && part->IsActiveInTree()) drawn.push_back(Moved(part->WorldRect(), -shift));
    }
    if (drawn.empty()) return;
    const Vec2 half = Camera::WorldSize() / 2;
    const Rect screen{-half + Vec2{kGap, kGap}, half - Vec2{kGap, kGap}};
    const std::vector<Rect> holes = UIFocusHelper::Instance()->ShownHoles();
    const Vec2 move = MoveOff(drawn, holes, screen).value_or(Vec2{});
    const Vec2 target = bubble->Parent()->LocalToWorld(wanted) + move;
    if (Distance(target, bubble->Position()) > 1e-4f) bubble->SetPosition(target);
}

}  // namespace Gameplay
