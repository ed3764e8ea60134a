#include "engine/ui/recycled_list.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

// Rows exist a little before they come into view, for the sake of ribbons and badges that overhang them.
constexpr float kLookAhead = 40;
constexpr float kSnapBelowSpeed = 400;
constexpr float kSnapRate = 12;

}  // namespace

COMPONENT_FIELDS(ListItem);
COMPONENT_FIELDS(RecycledList, gap, padding, reversed, snap);

void RecycledList::OnTemplateLoaded() {
    ScrollView::OnTemplateLoaded();
    if (content && content->Parent().Get() != &node()) content = nullptr;
    for (const Ref<Node>& child : node().Children()) {
        if (IsRowTemplate(*child)) child->SetActive(false);
    }
}

bool RecycledList::IsRowTemplate(const Node& child) const {
    return &child != content.Get() && !child.FindComponent<Scrollbar>();
}

void RecycledList::PrepareContent() {
    if (!content) content = Node::Create("content", node());
    const Vec2 start = Vec2{0.5f, 0.5f} - Forward() / 2;
    if (content->Pivot() == start && content->AnchorMin() != content->AnchorMax()) return;
    content->SetAnchors(horizontal ? Vec2{start.x, 0} : Vec2{0, start.y},
                        horizontal ? Vec2{start.x, 1} : Vec2{1, start.y});
    content->SetPivot(start);
    content->SetSizeDelta({});
    content->SetAnchoredPosition({});
}

void RecycledList::LateUpdate() {
    Glide(Clock::UnscaledDeltaTime());
    if (snap) AdvanceSnap(Clock::UnscaledDeltaTime());
    FillView();
    ReportPosition();
}

// --- What the game asks ---

void RecycledList::Init(int count, Callback<int> buildRow) {
    PrepareContent();
    buildRow_ = std::move(buildRow);
    extents_.clear();
    Resize(count);
    MoveToItem(0);
}

void RecycledList::Reload(int count, Callback<int> buildRow, bool resetPosition) {
    if (!IsInitialized()) return Init(count, std::move(buildRow));
    buildRow_ = std::move(buildRow);
    ReleaseAll();
    SetItemCount(count, resetPosition);
    FillView();
}

void RecycledList::SetItemCount(int count, bool resetPosition) {
    if (count == ItemCount()) return;
    Recount(count);
    if (resetPosition) return MoveToItem(0);
    FillView();
}

void RecycledList::RefreshShownItems() {
    ReleaseAll();
    FillView();
}

void RecycledList::Refill(int count, bool resetPosition) {
    if (count != ItemCount()) {
        // Going back to the first row builds the rows in view from their data already.
        if (resetPosition) return SetItemCount(count, true);
        Recount(count);
    }
    RefreshShownItems();
}

void RecycledList::OnItemSizeChanged(int index) {
    if (!ShownItem(index)) return;
    Measure(index);
    PlaceRows();
    FillView();
}

void RecycledList::MoveToItem(int index, float offset) {
    if (!IsInitialized()) return;
    StopMovement();
    snapTarget_ = -1;
    ReleaseAll();
    if (extents_.empty()) return SetOffset(0);
    index = Clamp(index, 0, ItemCount() - 1);
    // Building rows replaces guessed lengths by real ones, which can move the target or the list's end.
    const auto wanted = [&] { return ClampOffset(extents_[index].start - padding - offset); };
    for (int attempt = 0; attempt < 8 && index < ItemCount(); ++attempt) {
        if (attempt > 0 && std::abs(wanted() - Offset()) < 0.01f) break;
        SetOffset(wanted());
        FillView();
    }
    ReportPosition();
}

Ref<ListItem> RecycledList::NewItem(std::string_view templateName) {
    if (building_ < 0) throw Error(Format("{}: NewItem was called outside the row builder", node().Path()));
    Release(std::exchange(shown_[building_], nullptr));

    Ref<ListItem> item;
    const auto reusable = std::ranges::find_if(
        free_, [&](const Ref<ListItem>& candidate) { return candidate && candidate->templateName == templateName; });
    if (reusable != free_.end()) {
        item = *reusable;
        free_.erase(reusable);
    } else {
        const Ref<Node> original = node().Find(templateName);
        if (!original) throw Error(Format("{} has no row template \"{}\"", node().Path(), templateName));
        original->SetActive(false);
        item = Instantiate(original, content)->GetOrAddComponent<ListItem>();
        item->templateName = templateName;
    }
    item->index = building_;
    item->gap = gap;
    shown_[building_] = item;
    // The builder may read the row's place.
    Measure(building_);
    PlaceRows();
    item->SetActive(true);
    return item;
}

Ref<ListItem> RecycledList::ShownItem(int index) const {
    const auto found = shown_.find(index);
    return found == shown_.end() ? nullptr : found->second;
}

std::vector<Ref<ListItem>> RecycledList::ShownItems() const {
    std::vector<Ref<ListItem>> items;
    for (const auto& [index, item] : shown_) {
        if (item) items.push_back(item);
    }
    return items;
}

// --- Geometry. An offset runs from the list's start to the view's. ---

Vec2 RecycledList::Forward() const {
    return (horizontal ? Vec2{1, 0} : Vec2{0, -1}) * (reversed ? -1.f : 1.f);
}

float RecycledList::LengthOf(const Node& row) const {
    return horizontal ? row.Size().x : row.Size().y;
}

float RecycledList::ViewLength() const {
    return LengthOf(Viewport());
}

float RecycledList::Offset() const {
    return -Dot(content->AnchoredPosition(), Forward());
}

void RecycledList::SetOffset(float offset) {
    ShiftContent(Forward() * (Offset() - offset));
}

float RecycledList::ClampOffset(float offset) const {
    return Clamp(offset, 0.f, std::max(0.f, LengthOf(*content) - ViewLength()));
}

float RecycledList::ItemEndInView(int index) const {
    return extents_.at(index).start + extents_.at(index).length - Offset();
}

float RecycledList::DistanceFromSnap(int index) const {
    return ItemEndInView(index) - extents_.at(index).length / 2 - ViewLength() / 2;
}

int RecycledList::IndexAt(float offset) const {
    const auto after = std::ranges::upper_bound(extents_, offset, {}, &Extent::start);
    return std::max(0, static_cast<int>(after - extents_.begin()) - 1);
}

void RecycledList::Resize(int count) {
    count = std::max(count, 0);
    while (!shown_.empty() && shown_.rbegin()->first >= count) Release(shown_.extract(shown_.rbegin()->first).mapped());
    if (snapTarget_ >= count) snapTarget_ = -1;

    // Until a row is built, it is taken to be as long as the first template.
    const std::vector<Ref<Node>> children = node().Children();
    const auto first = std::ranges::find_if(children, [this](const Node* child) { return IsRowTemplate(*child); });
    extents_.resize(count, {first == children.end() ? ViewLength() : std::max(1.f, LengthOf(**first)), gap});
    Restack();
}

// The new count and a place within it, with no row built for it yet.
void RecycledList::Recount(int count) {
    PrepareContent();
    const bool shrinks = count < ItemCount();
    Resize(count);
    if (shrinks) SetOffset(ClampOffset(Offset()));
}

void RecycledList::Restack() {
    float end = padding;
    for (Extent& extent : extents_) {
        extent.start = end;
        end += extent.length + extent.gap;
    }
    const float length = extents_.empty() ? 0 : end - extents_.back().gap + padding;
    content->SetSizeDelta(horizontal ? Vec2{length, 0} : Vec2{0, length});
}

// --- Rows ---

void RecycledList::FillView() {
    if (!IsInitialized() || building_ >= 0) return;
    // The range is found anew after each row, because a row's real length changes it.
    for (int built = 0; built <= ItemCount() && !extents_.empty(); ++built) {
        const int first = IndexAt(Offset() - kLookAhead);
        const int last = IndexAt(Offset() + ViewLength() + kLookAhead);
        std::erase_if(shown_, [&](const auto& row) {
            if (row.first >= first && row.first <= last) return false;
            Release(row.second);
            return true;
        });
        // Growing outwards from a row that is already there keeps that row still.
        int missing = shown_.empty() ? IndexAt(Offset() + 0.5f) : shown_.begin()->first;
        while (missing <= last && shown_.contains(missing)) ++missing;
        if (missing > last) missing = shown_.empty() ? first : shown_.begin()->first - 1;
        if (missing < first) break;
        BuildRow(missing);
    }
    // Hidden only now, so that a row that is taken again at once keeps its routines and animations running.
    for (ListItem* item : std::vector(free_)) {
        if (item && item->IsActiveSelf()) item->SetActive(false);
    }
}

void RecycledList::BuildRow(int index) {
    shown_[index] = nullptr;
    building_ = index;
    Guarded("list row", [&] { buildRow_(index); });
    if (const Ref<ListItem> item = ShownItem(index)) {
        Layout::Rebuild(item->node());
        Measure(index);
        PlaceRows();
    }
    building_ = -1;
}

void RecycledList::Measure(int index) {
    Extent& extent = extents_.at(index);
    const ListItem& item = *shown_.at(index);
    const float length = LengthOf(item.node());
    if (length == extent.length && item.gap == extent.gap) return;
    const float growth = length + item.gap - extent.length - extent.gap;
    // A row that comes in at the start grows away from the view, so that the rows after it hold still.
    const bool growsBack = shown_.rbegin()->first > index && (building_ == index || extent.start < Offset());
    extent.length = length;
    extent.gap = item.gap;
    Restack();
    if (growsBack) SetOffset(Offset() + growth);
}

void RecycledList::PlaceRows() {
    const Vec2 across = horizontal ? Vec2{0, 1} : Vec2{1, 0};
    const Vec2 start = content->Pivot();
    for (const auto& [index, item] : shown_) {
        if (!item) continue;
        Node& row = item->node();
        // Anchored to the list's start, so that it stays put as the content grows.
        const Vec2 pinned = start - across * Dot(start, across);
        const Vec2 min = pinned + across * row.AnchorMin(), max = pinned + across * row.AnchorMax();
        if (min != row.AnchorMin() || max != row.AnchorMax()) row.SetAnchors(min, max);
        const float pivotPastMiddle = Dot(row.Pivot() - Vec2{0.5f, 0.5f}, Forward());
        const float along = extents_[index].start + extents_[index].length * (0.5f + pivotPastMiddle);
        row.SetAnchoredPosition(across * row.AnchoredPosition() + Forward() * along);
    }
}

void RecycledList::Release(Ref<ListItem> item) {
    if (item) free_.push_back(item);
}

void RecycledList::ReleaseAll() {
    // Rows are handed out again from the front, so a refresh gives each index the row that it had.
    const std::vector<Ref<ListItem>> items = ShownItems();
    free_.insert(free_.begin(), items.begin(), items.end());
    shown_.clear();
}

// --- Snapping ---

int RecycledList::NearestSnapIndex() const {
    if (extents_.empty()) return -1;
    const int index = IndexAt(Offset() + ViewLength() / 2);
    const bool nextIsNearer =
        index + 1 < ItemCount() && std::abs(DistanceFromSnap(index + 1)) < std::abs(DistanceFromSnap(index));
    return nextIsNearer ? index + 1 : index;
}

float RecycledList::SnapOffset(int index) const {
    return ClampOffset(Offset() + DistanceFromSnap(index));
}

void RecycledList::SetSnapTarget(int index) {
    if (!extents_.empty()) snapTarget_ = Clamp(index, 0, ItemCount() - 1);
}

void RecycledList::FinishSnap() {
    if (extents_.empty()) return;
    StopMovement();
    SetOffset(SnapOffset(snapTarget_ >= 0 ? snapTarget_ : NearestSnapIndex()));
    snapTarget_ = -1;
    FillView();
    ReportPosition();
    onSnapFinished.Raise();
}

void RecycledList::AdvanceSnap(float seconds) {
    if (extents_.empty() || IsDragging()) return;
    if (snapTarget_ < 0) {
        // Only what the player moved settles by itself: code that scrolls the list has chosen its place.
        if (!wasDragged_ || velocity.Length() > kSnapBelowSpeed) return;
        snapTarget_ = NearestSnapIndex();
    }
    wasDragged_ = false;
    StopMovement();
    const float left = SnapOffset(snapTarget_) - Offset();
    if (std::abs(left) < 1) return FinishSnap();
    SetOffset(Offset() + left * (1 - std::exp(-kSnapRate * seconds)));
}

void RecycledList::OnBeginDrag(const Pointer& pointer) {
    snapTarget_ = -1;
    wasDragged_ = true;
    ScrollView::OnBeginDrag(pointer);
}

void RecycledList::OnWheel(Vec2 notches) {
    if (!snap) return ScrollView::OnWheel(notches);
    const int step = (notches.x - notches.y > 0) != reversed ? 1 : -1;
    SetSnapTarget((snapTarget_ >= 0 ? snapTarget_ : NearestSnapIndex()) + step);
}

}  // namespace engine
