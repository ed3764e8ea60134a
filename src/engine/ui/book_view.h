#pragma once

#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace engine {

class CanvasGroup;

/// A book of papers that turn about the spine at the node's centre. Each paper has a front, read on the right
/// before it is turned, and a back, read on the left after. At paper index i the spread is the back of paper i - 1
/// and the front of paper i. Pages are hidden by their transparency and by refusing taps, never by deactivation, so
/// that a page wakes once, when it is made. A swipe across the book turns one paper either way.
class BookView : public Component, public DragHandler {
    COMPONENT(BookView, Component);

    struct Paper {
        Ref<Node> front;
        Ref<Node> back;
    };

    /// The width of one page; the spread is twice as wide.
    float pageWidth = 700;
    /// Each half of a turn.
    float turnSeconds = 0.25f;
    /// How far a swipe must go, in screen pixels, to turn a paper.
    float swipeDistance = 80;

    std::vector<Paper> papers;
    /// The papers that the template brings, paired in order.
    std::vector<Ref<Node>> fronts, backs;
    /// The spread that shows first.
    int startPaper = 0;
    /// The last paper that can be turned over, so the highest index is one more.
    int lastFlippablePaper = 0;
    Event<int> onPaperChanged;

    int CurrentPaper() const { return currentPaper_; }
    /// Shows the spread at once, without turning.
    void SetCurrentPaper(int index);
    /// Turns to the spread, one paper after another.
    void FlipTo(int index);
    void FlipNext() { FlipTo(currentPaper_ + 1); }
    void FlipPrevious() { FlipTo(currentPaper_ - 1); }
    bool IsFlipping() const { return flipping_; }
    /// Lays the pages out and shows those of the current spread.
    void UpdatePages();
    /// The page on one side of the current spread, or empty.
    Ref<Node> LeftPage() const;
    Ref<Node> RightPage() const;

    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer&) override {}
    void OnEndDrag(const Pointer& pointer) override;

protected:
    void Awake() override;

private:
    int Clamp(int index) const;
    void Place(Ref<Node> page, bool isFront) const;
    void Reveal(Ref<Node> page, bool shown) const;
    void TurnOnce(int direction);

    int currentPaper_ = 0;
    int target_ = 0;
    bool flipping_ = false;
    float dragStartX_ = 0;
    Tween turn_;
};

}  // namespace engine
