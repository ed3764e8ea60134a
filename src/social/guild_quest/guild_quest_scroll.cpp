/*
 * Feeds a board's rows to a recycled list. Init stores the rows and the page's controller, then
 * the list asks back for items by index and the subclass chooses a template and a row for each. A
 * subclass's item count and its index handling must agree, since the count includes padding items
 * that have no row.
 */
#include "social/guild_quest/guild_quest_scroll.h"

#include "social/guild_quest/guild_quest_controller.h"
#include "social/guild_quest/guild_quest_item.h"

COMPONENT_FIELDS(GuildQuestScroll, scrollView);
COMPONENT_FIELDS(GuildQuestScrollCurrent);
COMPONENT_FIELDS(GuildQuestScrollEnd);

void GuildQuestScroll::Init(const std::optional<GuildQuestRows>& rows, Ref<GuildQuestController> tab) {
    currentRankingData = rows.value_or(GuildQuestRows{});
    controller = tab;
    InitOrReloadScrollView();
}

void GuildQuestScroll::InitOrReloadScrollView() {
    if (!scrollView) return;
    const Ref<GuildQuestScroll> self = this;
    if (!initScrollView) {
        // Set up once and never replaced: the callback reads `currentRankingData` when it is
        // called, so after a refill it serves the new rows.
        scrollView->Init(ItemCount(), [self](int index) {
            if (self) self->OnGetItemByIndex(index);
        });
        initScrollView = true;
    } else {
        scrollView->Refill(ItemCount());
    }
    // The handlers are added once, however often the board is reloaded; otherwise they would pile
    // up.
    if (watching_) return;
    // Any drag or touch on the board closes the gift bubble, which would otherwise float over other rows.
    watching_ = true;
    const auto hide = [self] {
        if (self) self->HideRewardBubble();
    };
    scrollView->onBeginDrag.Add(this, hide);
    scrollView->onDrag.Add(this, hide);
    scrollView->onEndDrag.Add(this, hide);
    scrollView->onPointerDown.Add(this, hide);
}

void GuildQuestScroll::HideRewardBubble() {
    if (controller) controller->HideRewardBubble();
}

// Counts list items and not rows: on the running quest's board, row 0 is item 1.
void GuildQuestScroll::MoveToItem(int index) {
    if (scrollView && index >= 0 && index < scrollView->ItemCount()) scrollView->MoveToItem(index);
}

void GuildQuestScroll::BuildItem(const char* templateName, const std::shared_ptr<GuildQuestRankingData>& row) {
    const Ref<ListItem> item = scrollView->NewItem(templateName);
    if (!item || !row) return;
    if (const Ref<GuildQuestItem> view = item->GetComponent<GuildQuestItem>()) {
        view->Init(row, controller);
        view->UpdateUi();
    }
}

int GuildQuestScrollCurrent::ItemCount() const {
    // Three rows make five items: 0 and 4 are padding, and 1 to 3 show rows 0 to 2.
    return static_cast<int>(currentRankingData.size()) + 2;
}

void GuildQuestScrollCurrent::OnGetItemByIndex(int index) {
    const int rows = static_cast<int>(currentRankingData.size());
    if (index < 0 || index > rows + 1) return;
    if (index == 0 || index == rows + 1) {
        scrollView->NewItem("leader_padding");
        return;
    }
    const auto& row = currentRankingData[index - 1];
    if (!row) return;
    BuildItem(row->is_first == 1 ? "leader_title" : "leader_item", row);
}

int GuildQuestScrollEnd::ItemCount() const {
    // Three rows make four items: 0 to 2 match the rows directly, and 3 is the padding.
    return static_cast<int>(currentRankingData.size()) + 1;
}

void GuildQuestScrollEnd::OnGetItemByIndex(int index) {
    const int rows = static_cast<int>(currentRankingData.size());
    if (index < 0 || index > rows) return;
    if (index == rows) {
        scrollView->NewItem("leader_padding");
        return;
    }
    BuildItem("leader_item", currentRankingData[index]);
}
