#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/scroll_view.h"

namespace engine {

/// What a recycled list keeps on each of its rows.
class ListItem : public Component {
    COMPONENT(ListItem, Component);

    int index = -1;
    std::string templateName;
    /// The space after this row: the list's `gap`, unless the row builder changes it.
    float gap = 0;
    /// For the row builder, to do something only the first time that a row is used.
    bool initialized = false;
};

/// A long list of which only the rows in view exist. Its children in the template are the row templates, by name
/// (all but a `content` and a `scrollbar`). Rows may differ in size: each is measured when it has been built.
///
///     <RecycledList name="scrollTeams" size="1200 700" gap="12"><Node name="team_item" size="1180
///     120"/></RecycledList>
///
///     scrollTeams->Init(count, [this](int index) { scrollTeams->NewItem<TeamItem>("team_item")->Init(index); });
class RecycledList : public ScrollView {
    COMPONENT(RecycledList, ScrollView);

    float gap = 0;
    /// The space before the first row and after the last.
    float padding = 0;
    /// Row 0 lies at the bottom, or at the right.
    bool reversed = false;
    /// Comes to rest with a row in the middle of the view.
    bool snap = false;
    Event<> onSnapFinished;

    /// `buildRow` is called with each index that comes into view. The item that it takes with `NewItem` is that row;
    /// if it takes none, the place stays empty. The first rows are built within this call.
    void Init(int count, Callback<int> buildRow);
    bool IsInitialized() const { return static_cast<bool>(buildRow_); }
    /// An active row of that template, used before if one is free. Only for the row builder.
    Ref<ListItem> NewItem(std::string_view templateName);
    template <class T>
    Ref<T> NewItem(std::string_view templateName) {
        return NewItem(templateName)->template GetComponent<T>();
    }

    int ItemCount() const { return static_cast<int>(extents_.size()); }
    /// Setting the count that it has changes nothing, not even the position.
    void SetItemCount(int count, bool resetPosition = true);
    /// Builds the rows in view again.
    void RefreshShownItems();
    /// `SetItemCount`, then the rows in view built again from their data, each once: a new count that goes back to
    /// the first row has built them already.
    void Refill(int count, bool resetPosition = true);
    /// `Init` the first time; afterwards `SetItemCount` and `RefreshShownItems`.
    void Reload(int count, Callback<int> buildRow, bool resetPosition = false);
    void OnItemSizeChanged(int index);

    /// Puts a row `offset` past the start of the view, as far as the list's ends allow, and builds the rows there.
    void MoveToItem(int index, float offset = 0);
    /// Empty when that row is not in view.
    Ref<ListItem> ShownItem(int index) const;
    /// In the order of their indices.
    std::vector<Ref<ListItem>> ShownItems() const;
    int ShownItemCount() const { return static_cast<int>(ShownItems().size()); }

    /// These run along the list, in layout pixels.
    float ViewLength() const;
    /// From the start of the view to the row's far edge: less than `ViewLength` once that edge is pulled into view.
    float ItemEndInView(int index) const;
    /// From the middle of the view to the middle of the row; negative before it.
    float DistanceFromSnap(int index) const;

    /// The row nearest to the middle of the view, or -1 in an empty list.
    int NearestSnapIndex() const;
    void SetSnapTarget(int index);
    /// Completes the snap at once.
    void FinishSnap();

    void OnBeginDrag(const Pointer& pointer) override;
    void OnWheel(Vec2 notches) override;
    void OnTemplateLoaded() override;

protected:
    void PrepareContent() override;
    void LateUpdate() override;

private:
    struct Extent {
        float length = 0;
        float gap = 0;
        float start = 0;
    };

    Vec2 Forward() const;
    float LengthOf(const Node& row) const;
    float Offset() const;
    void SetOffset(float offset);
    float ClampOffset(float offset) const;
    bool IsRowTemplate(const Node& child) const;
    void Resize(int count);
    void Recount(int count);
    void Restack();
    int IndexAt(float offset) const;
    void FillView();
    void BuildRow(int index);
    void Measure(int index);
    void PlaceRows();
    void Release(Ref<ListItem> item);
    void ReleaseAll();
    void AdvanceSnap(float seconds);
    float SnapOffset(int index) const;

    Callback<int> buildRow_;
    std::vector<Extent> extents_;
    std::map<int, Ref<ListItem>> shown_;
    std::vector<Ref<ListItem>> free_;
    int building_ = -1;
    int snapTarget_ = -1;
    bool wasDragged_ = false;
};

}  // namespace engine
