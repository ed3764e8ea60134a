/*
 * Draws the footer of a paged list and drives it from the list's drags. Dragging moves the pager
 * between None and WaitRelease, and a release while armed moves it to WaitLoad and calls
 * `loadMore_`. The owner then calls EndLoad to bring it back to None. `status_` is the shared
 * state: SetStatus redraws a footer in view, and BuildFooter applies the same state to one the
 * list builds later.
 */
#include "ui/widgets/load_more_item.h"

#include "data/rules/game_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/tips/tip_text.h"

COMPONENT_FIELDS(LoadMoreItem, mRoot, mText, mArrow, mWaitingIcon);

void LoadMoreItem::UpdateLoadingTip(LoadingTipStatus status, float itemHeight) {
    const Vec2 size = node().Size();
    switch (status) {
        case LoadingTipStatus::None:
            mRoot->SetActive(false);
            node().SetSize({size.x, 0});
            break;
        case LoadingTipStatus::WaitRelease:
            mRoot->SetActive(true);
            I18nExtension::SetTextI18n(mText, "Release to Load More");
            mArrow->SetActive(true);
            mWaitingIcon->SetActive(false);
            node().SetSize({size.x, itemHeight});
            break;
        case LoadingTipStatus::WaitLoad:
            mRoot->SetActive(true);
            mArrow->SetActive(false);
            mWaitingIcon->SetActive(true);
            I18nExtension::SetTextI18n(mText, "Loading");
            node().SetSize({size.x, itemHeight});
            break;
        // Leaves the footer as the previous state drew it.
        case LoadingTipStatus::Loaded:
            break;
    }
}

void LoadMorePager::Attach(const Ref<RecycledList>& list, std::function<int()> rows, std::function<void()> loadMore) {
    list_ = list;
    rows_ = std::move(rows);
    loadMore_ = std::move(loadMore);
    // A repeated Attach replaces the callbacks above without adding a second pair of listeners.
    if (hooked_ || !list_) return;
    hooked_ = true;
    const Ref<LoadMorePager> self = this;
    list_->onDrag.Add(&list_->node(), [self] {
        if (self) self->OnDraging();
    });
    list_->onEndDrag.Add(&list_->node(), [self] {
        if (self) self->OnEndDrag();
    });
}

void LoadMorePager::SetStatus(LoadingTipStatus status) {
    // Drags report continually, so an unchanged state must not cost a redraw and a new layout.
    if (status_ == status) return;
    status_ = status;
    Redraw();
}

void LoadMorePager::BuildFooter() {
    if (!list_) return;
    const auto footer = list_->NewItem<LoadMoreItem>("LoadMoreItem");
    if (footer) footer->UpdateLoadingTip(status_, itemHeight);
}

bool LoadMorePager::EndLoad() {
    // Only a footer that is loading is reset, so a late or unrelated answer does not disturb one
    // armed by a drag.
    if (status_ != LoadingTipStatus::WaitLoad) return false;
    SetStatus(LoadingTipStatus::None);
    return true;
}

void LoadMorePager::Redraw() {
    if (!list_ || !rows_) return;
    // The footer's index equals the count of rows, since the rows take 0 to n - 1.
    const int n = rows_();
    if (const auto item = list_->ShownItem(n)) {
        if (const auto footer = item->GetComponent<LoadMoreItem>()) footer->UpdateLoadingTip(status_, itemHeight);
        // The footer's height has just changed between 0 and `itemHeight`, so the list has to be
        // told.
        list_->OnItemSizeChanged(n);
    }
}

void LoadMorePager::OnDraging() {
    if (!list_ || !rows_ || list_->ItemCount() == 0) return;
    // While a page loads, dragging neither arms nor disarms the footer.
    if (status_ != LoadingTipStatus::None && status_ != LoadingTipStatus::WaitRelease) return;
    const int n = rows_();
    if (n < 1 || !list_->ShownItem(n) || !list_->ShownItem(n - 1)) return;
    // How far the last row's far edge has been lifted above the view's end.
    const bool pulled = list_->ViewLength() - list_->ItemEndInView(n - 1) >= itemHeight;
    // In a view 800 long with `itemHeight` 100, a last row ending at 690 leaves 110 and arms the
    // footer; dragged back to 720 it leaves 80 and disarms it.
    if (pulled && status_ == LoadingTipStatus::None) SetStatus(LoadingTipStatus::WaitRelease);
    if (!pulled && status_ == LoadingTipStatus::WaitRelease) SetStatus(LoadingTipStatus::None);
}

void LoadMorePager::OnEndDrag() {
    if (!list_ || !rows_ || list_->ItemCount() == 0) return;
    if (status_ != LoadingTipStatus::None && status_ != LoadingTipStatus::WaitRelease) return;
    const int n = rows_();
    if (!list_->ShownItem(n)) return;
    list_->OnItemSizeChanged(n);
    if (status_ != LoadingTipStatus::WaitRelease) return;
    if (!GameUtils::HasInternet()) {
        SetStatus(LoadingTipStatus::None);
        TipText::Create(list_->node(), TipDirection::Up, "no_internet_connection");
        return;
    }
    // The state changes before the request, so that an answer arriving inside `loadMore_` already
    // finds WaitLoad and EndLoad accepts it.
    SetStatus(LoadingTipStatus::WaitLoad);
    if (loadMore_) loadMore_();
}
