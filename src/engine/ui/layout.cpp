/*
 * Runs the enabled layout rules until sizes and places settle. A pass fits nodes from the children
 * up, then arranges them from the parents down, and ends the work if it changed nothing. Update
 * covers the registered rules and skips the frame if the revision stands still and no rule is
 * stale; Rebuild forces one subtree. The two rules defined here size a node for its content and
 * keep a node clear of a band.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/core/fresh_start.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/render/graphic.h"

namespace engine {
namespace {

// A wrapped text's height follows a width that the pass before decided, so one pass is not always enough.
constexpr int kMostPasses = 4;

// Entries can be null, so each use tests them; OnDisable sweeps them out.
std::vector<Ref<LayoutRule>> enabledRules;
std::uint64_t settledRevision = 0;

const FreshStart::Hook forgetRules(
    [] {
        enabledRules.clear();
        settledRevision = 0;
    },
    FreshStart::Phase::Engine);

int Depth(const Node& node) {
    return node.Parent() ? Depth(*node.Parent()) + 1 : 0;
}

// `rules` holds parents before their children.
void Settle(const std::vector<Ref<LayoutRule>>& rules, bool force) {
    for (int pass = 0; pass < kMostPasses; ++pass) {
        const std::uint64_t before = Node::LayoutRevision();
        for (auto rule = rules.rbegin(); rule != rules.rend(); ++rule) {
            if (*rule) (*rule)->Fit();
        }
        for (LayoutRule* rule : rules) {
            if (rule) rule->Arrange(force);
        }
        if (Node::LayoutRevision() == before) return;
    }
}

}  // namespace

Padding Padding::FromText(std::string_view text) {
    std::vector<float> n;
    for (const std::string& word : Strings::Split(text, ' ', Strings::Empties::Drop)) {
        n.push_back(Strings::ParseFloat(word));
    }
    if (n.size() == 1) return {n[0], n[0], n[0], n[0]};
    // "4 8" becomes left 4, top 8, right 4, bottom 8.
    if (n.size() == 2) return {n[0], n[1], n[0], n[1]};
    if (n.size() == 4) return {n[0], n[1], n[2], n[3]};
    throw Error(Format("\"{}\" is not a padding: give one, two or four numbers", text));
}

std::string Padding::ToText() const {
    return Format("{} {} {} {}", left, top, right, bottom);
}

// Leaves settledRevision alone, so a change made here still brings on a full Update.
void Layout::Rebuild(Node& root) {
    std::vector<Ref<LayoutRule>> rules = root.GetComponentsInChildren<LayoutRule>(true);
    std::erase_if(rules, [](const LayoutRule* rule) { return !rule->IsEnabled(); });
    Settle(rules, true);
}

void Layout::Update() {
    const auto isStale = [](const LayoutRule* rule) { return rule && rule->IsStale(); };
    if (Node::LayoutRevision() == settledRevision && std::ranges::none_of(enabledRules, isStale)) return;

    // Works on a copy, because Fit may add fitters, which register themselves in enabledRules.
    std::vector<std::pair<int, Ref<LayoutRule>>> byDepth;
    for (LayoutRule* rule : enabledRules) {
        if (rule) byDepth.emplace_back(Depth(rule->node()), rule);
    }
    std::ranges::stable_sort(byDepth, {}, [](const auto& entry) { return entry.first; });
    std::vector<Ref<LayoutRule>> rules;
    for (const auto& [depth, rule] : byDepth) rules.push_back(rule);
    Settle(rules, false);
    settledRevision = Node::LayoutRevision();
}

void LayoutRule::OnEnable() {
    enabledRules.emplace_back(this);
    // Without this, Update could skip the new rule while no node has changed.
    Node::MarkLayoutChanged();
}

void LayoutRule::OnDisable() {
    std::erase_if(enabledRules, [this](const LayoutRule* rule) { return !rule || rule == this; });
}

COMPONENT_FIELDS(LayoutItem, ignoreLayout, flexible);
COMPONENT_FIELDS(SizeFitter, fitWidth, fitHeight, margin, maxWidth);

// A layout group goes before a graphic; with neither, the node's own size comes back and the rule
// is never stale. The margin lies outside the cap: 500 preferred, maxWidth 300 and margin 20 give
// 320.
Vec2 SizeFitter::FittedSize() const {
    Vec2 size = node().Size();
    Vec2 preferred;
    if (const auto* group = node().FindComponent<LayoutGroup>()) {
        preferred = group->ContentSize();
    } else if (const auto* graphic = node().FindComponent<Graphic>()) {
        preferred = {graphic->PreferredWidth(), graphic->PreferredHeight()};
    } else {
        return size;
    }
    if (fitWidth) size.x = (maxWidth > 0 ? std::min(preferred.x, maxWidth) : preferred.x) + margin.x;
    if (fitHeight) size.y = preferred.y + margin.y;
    return size;
}

bool SizeFitter::IsStale() const {
    return Distance(FittedSize(), node().Size()) > 0.01f;
}

void SizeFitter::Fit() {
    if (!IsStale()) return;
    node().SetSize(FittedSize());
    // A text's height depends on the width that it has just been given.
    if (IsStale()) node().SetSize(FittedSize());
    onResized.Raise();
}

COMPONENT_FIELDS(FitUnderBand, band, above, below, margin);

// The scale and the height of the centre that keep the node in the room, from the place that it came with. Its own
// scale is left alone where it fits, so that a clip may animate it.
std::pair<float, float> FitUnderBand::Target() const {
    const Ref<Node> parent = node().Parent();
    // Before the first Fit the current place stands in for the remembered one.
    const float home = home_.value_or(node().AnchoredPosition()).y;
    if (!parent || parent->Size().y <= 0) return {1, home};
    const float height = parent->Size().y;
    const float top = height / 2 - band;
    const float bottom = -height / 2 + margin;
    const float up = node().Size().y / 2 + above;
    const float down = node().Size().y / 2 + below;
    // With no room or nothing to fit, the node goes home at full scale; this also keeps the
    // division below from a zero divisor.
    if (top <= bottom || up + down <= 0) return {1, home};
    // Parent height 1000, band 100 and no margins give a top of 400 and a bottom of -500. A node
    // 1200 high shrinks to 900 / 1200 = 0.75 and is centred at -50. One 600 high keeps scale 1 and
    // may stand from -200 to 100, so a home of 150 becomes 100.
    const float scale = std::min((top - bottom) / (up + down), 1.f);
    const float lowest = bottom + scale * down;
    const float highest = top - scale * up;
    // Rounding can put lowest just above highest when the node fills the room, and std::clamp
    // requires ordered bounds.
    return {scale, lowest > highest ? lowest : std::clamp(home, lowest, highest)};
}

bool FitUnderBand::IsStale() const {
    const auto [scale, y] = Target();
    const bool fits = scale >= 1 && std::abs(y - home_.value_or(node().AnchoredPosition()).y) < 0.01f;
    // A node that fits and was not moved by this rule is left to whatever else animates it.
    if (fits && !fitted_) return false;
    return std::abs(node().AnchoredPosition().y - y) > 0.01f || std::abs(node().LocalScale().y - scale) > 0.0001f;
}

void FitUnderBand::Fit() {
    // Remembered once, before the rule first moves the node, so that it can return when there is
    // room again.
    if (!home_) home_ = node().AnchoredPosition();
    if (!IsStale()) return;
    const auto [scale, y] = Target();
    node().SetAnchoredPosition({home_->x, y});
    node().SetLocalScale({scale, scale});
    fitted_ = scale < 1 || std::abs(y - home_->y) >= 0.01f;
    Node::MarkLayoutChanged();
}

}  // namespace engine
