/*
 * Walks a tree of nodes and describes labels that overflow or shrink too far, and labels or
 * controls that leave the screen or the frame. Check recurses and passes boxes to CheckPlace; both
 * append to the one list that LayoutProblems returns, empty when nothing was found.
 */
#include "support/layout_check.h"

#include "engine/render/camera.h"
#include "engine/render/mask.h"
#include "engine/render/screen.h"
#include "engine/render/text.h"
#include "engine/ui/control.h"

namespace {

// In layout pixels.
constexpr float kRounding = 2;
// How far the centre of a part may lie beyond the frame's edge, as with a button that sits across
// it.
constexpr float kStraddle = 70;
// Best fit may shrink a label this far and no further: below it, at a phone's size, letters cannot be read.
constexpr float kLeastFont = 26;

Rect Grown(const Rect& rect, float layoutPixels) {
    // Boxes are in screen pixels, so the margin is scaled from layout pixels first.
    const Vec2 margin = Vec2{layoutPixels, layoutPixels} * Screen::LayoutScale();
    return {rect.min - margin, rect.max + margin};
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

void CheckPlace(const Node& node, const Rect& box, const Node* frame, std::vector<std::string>& problems) {
    const Rect screen{{}, Screen::Size()};
    if (Encloses(Grown(box, kRounding), screen)) return;  // A backdrop.
    if (!Encloses(Grown(screen, kRounding), box)) problems.push_back(node.Path() + " leaves the screen");
    // Only nodes inside the frame's own tree are held to it, and only by their centre. A null
    // frame skips this.
    if (frame && node.IsInside(*frame) && !Grown(Camera::ScreenRect(*frame), kStraddle).Contains(box.Center())) {
        problems.push_back(node.Path() + " lies outside the frame");
    }
}

void Check(Node& node, const Node* frame, bool clipped, std::vector<std::string>& problems) {
    // A node scaled to nothing is not drawn, and neither are its children, so the whole branch is
    // skipped.
    if (!node.IsActiveInTree() || node.WorldTransform().Determinant() == 0) return;
    if (const auto* text = node.FindComponent<Text>(); text && text->IsEnabled() && !text->GetText().empty()) {
        if (text->Overflows()) problems.push_back(Format("{} overflows with \"{}\"", node.Path(), text->GetText()));
        // What players write may be of any length; ours is worded to fit.
        if (text->richText && text->FittedFontSize() < std::min(kLeastFont, text->fontSize - kRounding)) {
            // The limit is the smaller of 26 and the wanted size less 2: a 40 label may shrink to
            // 26, a 20 label only to 18.
            problems.push_back(Format("{} shrinks to {:.0f} of {:.0f} for \"{}\"", node.Path(), text->FittedFontSize(),
                                      text->fontSize, text->GetText()));
        }
        const Rect letters = (Camera::View() * node.WorldTransform()).Bounds(text->TextBounds());
        if (!clipped) CheckPlace(node, letters, frame, problems);
    } else if (node.FindComponent<Control>() && !clipped) {
        CheckPlace(node, Camera::ScreenRect(node), frame, problems);
    }
    // Set after the node's own check, so a mask's place is still checked. What lies below it may
    // scroll out of sight, so only its text's fit is.
    clipped |= node.FindComponent<Mask>() != nullptr;
    for (Node* child : node.ChildList()) Check(*child, frame, clipped, problems);
}

}  // namespace

std::vector<std::string> LayoutProblems(Node& root, Node* frame) {
    std::vector<std::string> problems;
    Check(root, frame, false, problems);
    return problems;
}
