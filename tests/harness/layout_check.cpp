#include "harness/layout_check.h"

#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/mask.h"
#include "engine/render/screen.h"
#include "engine/render/text.h"
#include "engine/ui/control.h"
#include "engine/ui/scroll_view.h"

namespace {

// In layout pixels.
constexpr float kRounding = 2;
constexpr float kStraddle = 70;
// Best fit may shrink a label this far and no further: below it, at a phone's size, letters cannot be read.
constexpr float kLeastFont = 26;

Rect Grown(const Rect& rect, float layoutPixels) {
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
    if (frame && node.IsInside(*frame) && !Grown(Camera::ScreenRect(*frame), kStraddle).Contains(box.Center())) {
        problems.push_back(node.Path() + " lies outside the frame");
    }
}

// A list that scrolls one way only: across the other way nothing is ever brought into view, so whatever its edge cuts
// there stays cut.
struct Strip {
    const Node* view = nullptr;
    Rect rect;
    bool acrossX = false;
};

bool CutAcross(float min, float max, float edgeMin, float edgeMax) {
    const bool spansBoth = min < edgeMin && max > edgeMax;  // A backdrop.
    return !spansBoth && ((min < edgeMin - kRounding && max > edgeMin) || (max > edgeMax + kRounding && min < edgeMax));
}

void CheckStrip(const Node& node, const Rect& box, const Strip& strip, std::vector<std::string>& problems) {
    if (!strip.view) return;
    const Rect edge = Grown(strip.rect, 0);
    const bool cut = strip.acrossX ? CutAcross(box.min.x, box.max.x, edge.min.x, edge.max.x)
                                   : CutAcross(box.min.y, box.max.y, edge.min.y, edge.max.y);
    if (cut) problems.push_back(node.Path() + " is cut by the edge of " + strip.view->Path());
}

// A pill is the plate of a count or a time, and a tag that of a sale: one laid over another hides the words of the one
// beneath, and two that touch read as one.
bool IsPlate(const Image& image) {
    const std::string& name = image.sprite.FullName();
    return name == "kit/pill" || name == "kit/pill_dark" || name.starts_with("kit/tag_");
}

// Windows open over each other, each on a canvas sorted on its own; what each shows is its own.
const Node* WindowOf(const Node& node) {
    const Node* window = nullptr;
    for (const Node* above = &node; above; above = above->Parent().Get()) {
        if (const auto* canvas = above->FindComponent<Canvas>(); canvas && canvas->overrideSorting) window = above;
    }
    return window;
}

void CheckPlates(const std::vector<const Node*>& plates, std::vector<std::string>& problems) {
    for (std::size_t first = 0; first < plates.size(); ++first) {
        const Rect one = Grown(Camera::ScreenRect(*plates[first]), kRounding);
        for (std::size_t second = first + 1; second < plates.size(); ++second) {
            const Node& other = *plates[second];
            if (other.IsInside(*plates[first]) || plates[first]->IsInside(other)) continue;
            if (WindowOf(other) != WindowOf(*plates[first])) continue;
            if (!one.Intersection(Camera::ScreenRect(other)).IsEmpty())
                problems.push_back(plates[first]->Path() + " and " + other.Path() + " touch");
        }
    }
}

void Check(Node& node, const Node* frame, bool clipped, Strip strip, std::vector<const Node*>& plates,
           std::vector<std::string>& problems) {
    if (!node.IsActiveInTree() || node.WorldTransform().Determinant() == 0) return;
    if (const auto* image = node.FindComponent<Image>();
        image && image->IsEnabled() && image->sprite && !image->sprite.FullName().starts_with("fx/")) {
        CheckStrip(node, Camera::ScreenRect(node), strip, problems);
        if (IsPlate(*image) && !clipped) plates.push_back(&node);
    }
    if (const auto* text = node.FindComponent<Text>(); text && text->IsEnabled() && !text->GetText().empty()) {
        if (text->Overflows()) problems.push_back(Format("{} overflows with \"{}\"", node.Path(), text->GetText()));
        // What players write may be of any length; ours is worded to fit.
        if (text->richText && text->FittedFontSize() < std::min(kLeastFont, text->fontSize - kRounding)) {
            problems.push_back(Format("{} shrinks to {:.0f} of {:.0f} for \"{}\"", node.Path(), text->FittedFontSize(),
                                      text->fontSize, text->GetText()));
        }
        const Rect letters = (Camera::View() * node.WorldTransform()).Bounds(text->TextBounds());
        if (!clipped) CheckPlace(node, letters, frame, problems);
        CheckStrip(node, letters, strip, problems);
    } else if (node.FindComponent<Control>() && !clipped) {
        CheckPlace(node, Camera::ScreenRect(node), frame, problems);
    }
    clipped |= node.FindComponent<Mask>() != nullptr;
    if (const auto* scroll = node.FindComponent<ScrollView>();
        scroll && scroll->IsEnabled() && scroll->horizontal != scroll->vertical && scroll->content) {
        if (const Ref<Node> view = scroll->content->Parent())
            strip = {&node, Camera::ScreenRect(*view), scroll->vertical};
    }
    for (Node* child : node.ChildList()) Check(*child, frame, clipped, strip, plates, problems);
}

}  // namespace

std::vector<std::string> LayoutProblems(Node& root, Node* frame) {
    std::vector<std::string> problems;
    std::vector<const Node*> plates;
    Check(root, frame, false, {}, plates, problems);
    CheckPlates(plates, problems);
    return problems;
}

namespace {

// The shown pictures in the order in which they are drawn.
void CollectDrawn(Node& node, std::vector<Ref<Image>>& drawn) {
    if (!node.IsActiveInTree()) return;
    if (const Ref<Image> image = node.GetComponent<Image>(); image && image->IsEnabled() && image->color.a > 0)
        drawn.push_back(image);
    for (const Ref<Node>& child : node.Children()) CollectDrawn(*child, drawn);
}

}  // namespace

std::vector<std::string> PicturesOverRibbons(Node& root) {
    std::vector<Ref<Image>> drawn;
    CollectDrawn(root, drawn);
    std::vector<std::string> problems;
    for (size_t i = 0; i < drawn.size(); ++i) {
        if (!drawn[i]->sprite.FullName().starts_with("kit/ribbon_")) continue;
        const Node& ribbon = drawn[i]->node();
        const Rect title = Camera::ScreenRect(ribbon);
        for (size_t later = i + 1; later < drawn.size(); ++later) {
            const Node& picture = drawn[later]->node();
            if (picture.IsInside(ribbon) || Camera::ScreenRect(picture).Intersection(title).IsEmpty()) continue;
            problems.push_back(picture.Path() + " is drawn over the ribbon " + ribbon.Path());
        }
    }
    return problems;
}
