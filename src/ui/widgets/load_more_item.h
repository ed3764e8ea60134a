#pragma once

#include <functional>

#include "engine/engine.h"

// The state of the footer under a list that loads page by page.
ENUM(LoadingTipStatus, None = 0, WaitRelease = 1, WaitLoad = 2, Loaded = 3);

// The footer row under the last row of a paged list: an arrow while a release would load more, a spinner while it
// loads, and no height at all while it rests.
class LoadMoreItem : public Component {
    COMPONENT(LoadMoreItem, Component);

    // Redraws the footer for that state; `itemHeight` is its height while it shows.
    void UpdateLoadingTip(LoadingTipStatus status, float itemHeight);

    Ref<Node> mRoot;
    Ref<Text> mText;
    Ref<Node> mArrow;
    Ref<Node> mWaitingIcon;
};

// The pull-to-load-more rules of a list whose last row is a `LoadMoreItem` footer: a drag that lifts the last row's
// far edge `itemHeight` into view arms the footer, and letting go while armed asks for the next page. A release
// while offline sends nothing and goes back to rest with the no-connection tip, so that a later pull can try again.
class LoadMorePager : public Object {
public:
    // `rows` is the count of rows without the footer; `loadMore` asks for the next page.
    void Attach(const Ref<RecycledList>& list, std::function<int()> rows, std::function<void()> loadMore);

    LoadingTipStatus Status() const { return status_; }
    // Sets the state and redraws the footer when it is in view.
    void SetStatus(LoadingTipStatus status);
    // Builds the footer row; for the list's row builder at index `rows`.
    void BuildFooter();
    // A page answered: a loading footer rests again. True when it was loading.
    bool EndLoad();

    void OnDraging();
    void OnEndDrag();

    float itemHeight = 100;

private:
    void Redraw();

    Ref<RecycledList> list_;
    std::function<int()> rows_;
    std::function<void()> loadMore_;
    LoadingTipStatus status_ = LoadingTipStatus::None;
    bool hooked_ = false;
};
