/*
 * Moves a scroll view's content so that it comes to rest on whole pages. InitScroll must run
 * first: it works out _pagePositions, the content position that shows each page, which the other
 * steps read. The end of a drag or a turn button picks a page through LerpToPage, Update then
 * glides the content there, and ReportPage tells the listener on arrival; SetPage gets there
 * without the glide. The page marks follow the nearest page while the content moves.
 */
#include "app/map/scroll_snap_rect.h"

#include "progression/rules/api_item_map_support.h"

COMPONENT_FIELDS(ScrollSnapRect, startingPage, fastSwipeThresholdTime, fastSwipeThresholdDistance, decelerationRate,
                 Optional(prevButton), Optional(nextButton), unselectedPage, selectedPage, Optional(pageSelectionIcons),
                 listItemsRectransform);

namespace {

float SquaredDistance(Vec2 a, Vec2 b) {
    const Vec2 gap = a - b;
    return gap.x * gap.x + gap.y * gap.y;
}

}  // namespace

void ScrollSnapRect::InitScroll(int totalItem, int itemWidth, int itemHeight) {
    _scrollRectComponent = GetComponent<ScrollView>();
    _scrollRectRect = node();
    _container = _scrollRectComponent->content;
    _pageCount = totalItem;
    _itemWidth = itemWidth;
    _itemHeight = itemHeight;
    // Horizontal wins when both directions or neither are set; only a purely vertical view pages
    // vertically.
    _horizontal = _scrollRectComponent->horizontal || !_scrollRectComponent->vertical;
    if (_scrollRectComponent->horizontal == _scrollRectComponent->vertical) {
        Log::Warning("Confusing setting of horizontal/vertical direction. Default set to horizontal.");
    }

    _lerp = false;
    // SetPage needs the positions, and the first mark needs both the clamped page and the icon
    // list, hence this order.
    SetPagePositions();
    SetPage(startingPage);
    InitPageSelection();
    SetPageSelection(_currentPage);
    // A further set-up replaces the buttons' handlers rather than adding to them.
    for (const auto& [button, turn] :
         {std::pair{nextButton, &ScrollSnapRect::NextScreen}, std::pair{prevButton, &ScrollSnapRect::PreviousScreen}}) {
        if (!button) continue;
        button->onClick.RemoveAll(this);
        button->onClick.Add(this, turn);
    }
}

void ScrollSnapRect::SetPagePositions() {
    const Vec2 view = _scrollRectRect->Size();
    const int pageLength = static_cast<int>(_horizontal ? view.x : view.y);
    const int stripLength = pageLength * _pageCount;
    _fastSwipeThresholdMaxLimit = pageLength;
    _container->SetSizeDelta(_horizontal ? Vec2(stripLength, 0) : Vec2(0, stripLength));

    _pagePositions.clear();
    for (int page = 0; page < _pageCount; ++page) {
        // Page 0 sits at the positive end. With a view 800 wide and 3 pages the strip is 2400, and
        // the offsets come to 1200 - 400 = 800, then 0, then -800. A vertical strip flips the
        // sign, as its first page is at the top.
        const float offset = stripLength / 2 - pageLength / 2 - page * pageLength;
        _pagePositions.push_back(_horizontal ? Vec2{offset, 0} : Vec2{0, -offset});
    }
    for (int item = 0; item < Count(listItemsRectransform); ++item) {
        listItemsRectransform[item]->SetSize(view);
        MoveItemPos(item, item);
    }
}

void ScrollSnapRect::MoveItemPos(int itemIndex, int pageIndex) {
    if (!IsIndexIn(listItemsRectransform, itemIndex) || !IsIndexIn(_pagePositions, pageIndex)) return;
    // The positions are symmetric, so a page lies where the content stands to show its mirror image.
    listItemsRectransform[itemIndex]->SetAnchoredPosition(_pagePositions[_pageCount - 1 - pageIndex]);
}

int ScrollSnapRect::ClampPage(int page) const {
    return std::clamp(page, 0, _pageCount - 1);
}

void ScrollSnapRect::SetPage(int aPageIndex) {
    _lerp = false;
    if (_pagePositions.empty()) return;
    _currentPage = ClampPage(aPageIndex);
    _container->SetAnchoredPosition(_pagePositions[_currentPage]);
    ReportPage();
}

void ScrollSnapRect::ReportPage() {
    // A page reached while no listener is set is not noted in cachedPage, so it can still be
    // reported later.
    if (!callbackAfterLerp || _currentPage == cachedPage) return;
    cachedPage = _currentPage;
    callbackAfterLerp(_currentPage);
}

void ScrollSnapRect::NextScreen() {
    if (_currentPage + 1 < _pageCount) LerpToPage(_currentPage + 1);
}

void ScrollSnapRect::PreviousScreen() {
    if (_currentPage > 0) LerpToPage(_currentPage - 1);
}

void ScrollSnapRect::LerpToPage(int page) {
    const int restId = APIItemMapSupport::GetIdRestaurantByIndex(page);
    if (!APIItemMapSupport::RestCanPlayNow(restId)) return Log::Error(Format("LerpToPage return {}", restId));
    // Changed at the start of the glide, so a second tap on a turn button counts from the page
    // being approached.
    _currentPage = ClampPage(page);
    _lerpTo = _pagePositions[_currentPage];
    _lerp = true;
}

void ScrollSnapRect::Update() {
    if (!_lerp) return;
    const Vec2 from = _container->AnchoredPosition();
    const Vec2 target = _lerpTo;
    // Each frame covers a share of the remaining gap: at a rate of 10 and 0.02 seconds, a fifth of
    // it. The cap of 1 keeps a long frame from overshooting.
    const Vec2 position = from + (target - from) * std::min(decelerationRate * Clock::DeltaTime(), 1.f);
    // 0.25 is half a unit, squared. Closer than that, the content is put exactly on the target,
    // which the shares alone would only approach.
    _lerp = SquaredDistance(position, target) >= 0.25f;
    _container->SetAnchoredPosition(_lerp ? position : target);
    if (!_lerp) {
        // Speed left over from the drag could carry the content off the page again.
        _scrollRectComponent->StopMovement();
        ReportPage();
    }
    if (_showPageSelection) SetPageSelection(GetNearestPage());
}

void ScrollSnapRect::OnBeginDrag(const Pointer&) {
    _lerp = false;
    _dragging = false;
}

void ScrollSnapRect::OnDrag(const Pointer&) {
    if (_pagePositions.empty()) return;
    if (_dragging) {
        if (_showPageSelection) SetPageSelection(GetNearestPage());
        return;
    }
    _dragging = true;
    _timeStamp = Clock::UnscaledTime();
    _startPosition = _container->AnchoredPosition();
}

void ScrollSnapRect::OnEndDrag(const Pointer&) {
    if (_pagePositions.empty()) return;
    const Vec2 moved = _container->AnchoredPosition() - _startPosition;
    // Positive travel means forward: content pulled left or pushed up. From x 800 to 650 in 0.2
    // seconds the travel is 150, beyond the default 100 and short of an 800-wide page, so the next
    // page is asked for. Slower, shorter or page-long drags go to the nearest page.
    const float travel = _horizontal ? -moved.x : moved.y;
    const bool isFastSwipe = _dragging && Clock::UnscaledTime() - _timeStamp < fastSwipeThresholdTime &&
                             std::abs(travel) > fastSwipeThresholdDistance &&
                             std::abs(travel) < _fastSwipeThresholdMaxLimit;
    if (!isFastSwipe) {
        LerpToPage(GetNearestPage());
    } else if (travel > 0) {
        NextScreen();
    } else {
        PreviousScreen();
    }
    _dragging = false;
}

int ScrollSnapRect::GetNearestPage() const {
    const Vec2 position = _container->AnchoredPosition();
    int nearest = 0;
    for (int page = 1; page < _pageCount; ++page) {
        // A tie keeps the lower page, and with no pages the answer is 0 without a position being
        // read.
        if (SquaredDistance(position, _pagePositions[page]) < SquaredDistance(position, _pagePositions[nearest])) {
            nearest = page;
        }
    }
    return nearest;
}

void ScrollSnapRect::InitPageSelection() {
    _pageSelectionImages.clear();
    _previousPageSelectionIndex = -1;
    _showPageSelection = unselectedPage && selectedPage;
    if (!_showPageSelection) return;
    if (!pageSelectionIcons || pageSelectionIcons->ChildCount() != _pageCount) {
        _showPageSelection = false;
        return Log::Warning("Different count of pages and selection icons - will not show page selection");
    }
    for (int page = 0; page < _pageCount; ++page) {
        const Ref<Image> icon = pageSelectionIcons->Child(page)->GetComponent<Image>();
        if (!icon) Log::Warning(Format("Page selection icon at position {} is missing Image component", page));
        // A missing Image is still added, as an empty entry, to keep list indexes equal to page
        // numbers.
        _pageSelectionImages.push_back(icon);
    }
}

void ScrollSnapRect::SetPageSelection(int page) {
    if (!_showPageSelection || page == _previousPageSelectionIndex) return;
    const auto show = [&](int index, const Sprite& sprite) {
        if (!IsIndexIn(_pageSelectionImages, index) || !_pageSelectionImages[index]) return;
        _pageSelectionImages[index]->sprite = sprite;
        _pageSelectionImages[index]->SetNativeSize();
    };
    // On the first call the former index is -1, which the lambda passes over.
    show(_previousPageSelectionIndex, unselectedPage);
    show(page, selectedPage);
    _previousPageSelectionIndex = page;
}
