#pragma once

#include "engine/engine.h"

// Makes the scroll view on its node settle on whole pages, one for each restaurant of the map.
class ScrollSnapRect : public Component, public DragHandler {
    COMPONENT(ScrollSnapRect, Component);

    // A page is as large as the view; the item sizes are only recorded.
    void InitScroll(int totalItem, int itemWidth = 0, int itemHeight = 0);
    // Jumps, whether or not the page's restaurant can be played.
    void SetPage(int aPageIndex);
    void NextScreen();
    void PreviousScreen();
    void MoveItemPos(int itemIndex, int pageIndex);
    int CurrentPage() const { return _currentPage; }

    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;

    int startingPage = 0;
    // A drag that is quicker and longer than these turns the page.
    float fastSwipeThresholdTime = 0.3f;
    int fastSwipeThresholdDistance = 100;
    float decelerationRate = 10;
    Ref<Button> prevButton, nextButton;
    // With both sprites, the children of `pageSelectionIcons` mark the page.
    Sprite unselectedPage, selectedPage;
    Ref<Node> pageSelectionIcons;
    std::vector<Ref<Node>> listItemsRectransform;

    // Hears once of each new page that was jumped to or settled on.
    Callback<int> callbackAfterLerp;
    int cachedPage = -1;

protected:
    void Update() override;

private:
    void SetPagePositions();
    void InitPageSelection();
    void SetPageSelection(int page);
    void LerpToPage(int page);
    void ReportPage();
    int ClampPage(int page) const;
    int GetNearestPage() const;

    Ref<ScrollView> _scrollRectComponent;
    Ref<Node> _scrollRectRect;
    Ref<Node> _container;
    bool _horizontal = true;
    int _fastSwipeThresholdMaxLimit = 0;
    int _pageCount = 0;
    int _currentPage = 0;
    int _itemWidth = 0;
    int _itemHeight = 0;
    std::vector<Vec2> _pagePositions;
    bool _lerp = false;
    Vec2 _lerpTo;
    bool _dragging = false;
    double _timeStamp = 0;
    Vec2 _startPosition;
    bool _showPageSelection = false;
    int _previousPageSelectionIndex = -1;
    std::vector<Ref<Image>> _pageSelectionImages;
};
