/*
 * Keeps an index into `options` and shows it in the caption and the row marks. Both setters go
 * through Change, which clamps, refreshes and notifies if asked. Rows are copied from `item` when
 * needed and reused through `rows_` until SetOptions drops them.
 */
#include "engine/ui/drop_down.h"

#include <algorithm>

#include "engine/render/text.h"

namespace engine {

COMPONENT_FIELDS(DropDown, options, rowHeight, value, Optional(caption), Optional(list), Optional(item),
                 Optional(blocker));

void DropDown::SetValue(int chosen) {
    Change(chosen, true);
}

void DropDown::SetValueWithoutNotify(int chosen) {
    Change(chosen, false);
}

void DropDown::SetOptions(std::vector<std::string> terms) {
    options = std::move(terms);
    // Cleared before the nodes are destroyed, so Refresh touches no old row and the next Show
    // builds new ones. `item` is spared as the template for those. A value of 4 with three new
    // options becomes 2 without an event.
    rows_.clear();
    if (list) {
        for (const Ref<Node>& child : list->Children()) {
            if (child != item) Destroy(child);
        }
    }
    Change(value, false);
    Refresh();
}

bool DropDown::IsExpanded() const {
    return list && list->IsActiveSelf();
}

void DropDown::Show() {
    if (!list || options.empty()) return;
    BuildRows();
    list->SetActive(true);
    if (blocker) blocker->SetActive(true);
}

void DropDown::Hide() {
    if (list) list->SetActive(false);
    if (blocker) blocker->SetActive(false);
}

// The list opens or closes before onClick is raised, so listeners see the new state.
void DropDown::Fire() {
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
    Button::Fire();
}

void DropDown::Awake() {
    Button::Awake();
    if (item) item->SetActive(false);
    if (blocker) {
        if (const Ref<Button> close = blocker->GetComponent<Button>()) close->onClick.Add(this, [this] { Hide(); });
    }
    Hide();
    Change(value, false);
    Refresh();
}

void DropDown::OnDisable() {
    Hide();
    Button::OnDisable();
}

void DropDown::Change(int chosen, bool notify) {
    // Without options the upper bound would be -1, which std::clamp must not be given.
    const int clamped = options.empty() ? 0 : std::clamp(chosen, 0, static_cast<int>(options.size()) - 1);
    const bool changed = clamped != value;
    value = clamped;
    Refresh();
    if (changed && notify) onValueChanged.Raise(value);
}

void DropDown::Refresh() {
    if (caption && !options.empty()) caption->SetTerm(options[static_cast<size_t>(value)]);
    for (size_t index = 0; index < rows_.size(); ++index) {
        if (const Ref<Node> mark = rows_[index]->FindDeep("imgChosen"))
            mark->SetActive(static_cast<int>(index) == value);
    }
}

// Rows are made when the list first opens, so that a template's options and a later SetOptions both show.
void DropDown::BuildRows() {
    if (!item || !rows_.empty()) return Refresh();
    // Centres the rows: three of height 88 sit at 88, 0 and -88, in a list 3 * 88 + 24 = 288 high.
    const float top = (static_cast<float>(options.size()) - 1) * rowHeight / 2;
    const float width = node().Size().x;
    list->SetSizeDelta({width, static_cast<float>(options.size()) * rowHeight + 24});
    for (size_t index = 0; index < options.size(); ++index) {
        const Ref<Node> row = Instantiate(item, list);
        row->SetName("option" + std::to_string(index));
        row->SetActive(true);
        row->SetAnchoredPosition({0, top - static_cast<float>(index) * rowHeight});
        row->SetSizeDelta({width - 32, rowHeight - 8});
        if (const Ref<Text> label = row->GetComponentInChildren<Text>()) label->SetTerm(options[index]);
        if (const Ref<Button> button = row->GetComponent<Button>()) {
            // Closes first, so a listener of onValueChanged finds the list already shut.
            button->onClick.Add(this, [this, index] {
                Hide();
                SetValue(static_cast<int>(index));
            });
        }
        rows_.push_back(row);
    }
    Refresh();
}

}  // namespace engine
