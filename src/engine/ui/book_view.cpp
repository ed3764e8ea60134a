/*
 * Turns a book one paper at a time toward a wanted index. FlipTo stores the clamped goal in
 * `target_`, TurnOnce animates a single paper, and its finishing callback commits `currentPaper_`
 * and starts the next turn while the two differ. `flipping_` keeps FlipTo and swipes from starting
 * a turn during another. SetCurrentPaper skips the animation, and UpdatePages brings the pages
 * back in line with the index after either way.
 */
#include "engine/ui/book_view.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas_group.h"
#include "engine/scene/node.h"

namespace engine {

COMPONENT_FIELDS(BookView, pageWidth, turnSeconds, swipeDistance, lastFlippablePaper, fronts, backs, startPaper);

void BookView::Awake() {
    for (std::size_t i = 0; i < std::min(fronts.size(), backs.size()); ++i) papers.push_back({fronts[i], backs[i]});
    currentPaper_ = target_ = startPaper;
    UpdatePages();
}

// With 5 papers and lastFlippablePaper 2, the highest index is min(3, 5) = 3, so a request for 9
// gives 3. The inner max keeps the bounds valid for std::clamp when `last` is negative.
int BookView::Clamp(int index) const {
    const int last = std::min(lastFlippablePaper + 1, static_cast<int>(papers.size()));
    return std::clamp(index, 0, std::max(last, 0));
}

Ref<Node> BookView::LeftPage() const {
    return currentPaper_ >= 1 && currentPaper_ <= static_cast<int>(papers.size()) ? papers[currentPaper_ - 1].back
                                                                                  : Ref<Node>();
}

Ref<Node> BookView::RightPage() const {
    return currentPaper_ < static_cast<int>(papers.size()) ? papers[currentPaper_].front : Ref<Node>();
}

// Fronts hang from the spine to the right and backs to the left, so that narrowing a page turns it about the spine.
void BookView::Place(Ref<Node> page, bool isFront) const {
    if (!page) return;
    page->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    page->SetPivot({isFront ? 0.0f : 1.0f, 0.5f});
    page->SetAnchoredPosition({0, 0});
    page->SetLocalScale(1);
}

void BookView::Reveal(Ref<Node> page, bool shown) const {
    if (!page) return;
    const Ref<CanvasGroup> group = page->GetOrAddComponent<CanvasGroup>();
    group->alpha = shown ? 1.0f : 0.0f;
    group->interactable = shown;
    group->takesTaps = shown;
}

// Also undoes what a turn leaves behind: scales go back to 1, and pages outside the current spread
// are hidden again.
void BookView::UpdatePages() {
    currentPaper_ = std::clamp(currentPaper_, 0, static_cast<int>(papers.size()));
    const Ref<Node> left = LeftPage(), right = RightPage();
    for (const Paper& paper : papers) {
        Place(paper.front, true);
        Place(paper.back, false);
        Reveal(paper.front, paper.front == right);
        Reveal(paper.back, paper.back == left);
    }
}

void BookView::SetCurrentPaper(int index) {
    turn_.Kill();
    flipping_ = false;
    const int before = currentPaper_;
    currentPaper_ = target_ = Clamp(index);
    UpdatePages();
    if (before != currentPaper_) onPaperChanged.Raise(currentPaper_);
}

// During a turn this just moves the goal, which the finishing callback reads. From 0, FlipTo(3)
// passes through 1 and 2 and raises onPaperChanged at each stop.
void BookView::FlipTo(int index) {
    target_ = Clamp(index);
    if (!flipping_ && target_ != currentPaper_) TurnOnce(target_ > currentPaper_ ? 1 : -1);
}

// Forward, the right page narrows into the spine and the next paper's back opens on the left; backward the reverse.
void BookView::TurnOnce(int direction) {
    const int from = currentPaper_;
    // Forward from index 2 turns paper 2; backward from 2 turns paper 1, whose front is then on
    // the right.
    const int turning = direction > 0 ? from : from - 1;
    if (turning < 0 || turning >= static_cast<int>(papers.size())) return;
    const Paper& paper = papers[turning];
    const Ref<Node> closing = direction > 0 ? paper.front : paper.back;
    const Ref<Node> opening = direction > 0 ? paper.back : paper.front;
    flipping_ = true;

    // The page under the turning one shows at once, as a real book's does.
    const int next = from + direction;
    const Ref<Node> under = direction > 0 ? (next < static_cast<int>(papers.size()) ? papers[next].front : Ref<Node>())
                                          : (next >= 1 ? papers[next - 1].back : Ref<Node>());
    Reveal(under, true);
    if (under) under->SetAsFirstSibling();
    if (closing) closing->SetAsLastSibling();
    // At zero width the opening page can be revealed now and still not show until the second half
    // widens it.
    if (opening) {
        opening->SetAsLastSibling();
        opening->SetLocalScale({0, 1});
        Reveal(opening, true);
    }
    // Runs after TurnOnce has returned, so `next` is captured by value.
    const Action finish = [this, next] {
        currentPaper_ = next;
        UpdatePages();
        flipping_ = false;
        onPaperChanged.Raise(currentPaper_);
        if (target_ != currentPaper_) TurnOnce(target_ > currentPaper_ ? 1 : -1);
    };
    // The two halves run one after the other, so a paper takes twice turnSeconds, 0.5 s by
    // default.
    turn_ = Tween::Sequence()
                .Append(Tween::ScaleX(closing, 0, turnSeconds).SetEase(Ease::InSine))
                .AppendCallback([this, closing] { Reveal(closing, false); })
                .Append(Tween::ScaleX(opening, 1, turnSeconds).SetEase(Ease::OutSine))
                .OnComplete(finish)
                .SetTarget(Ref<Object>(this));
}

void BookView::OnBeginDrag(const Pointer& pointer) {
    dragStartX_ = pointer.pressPosition.x;
}

void BookView::OnEndDrag(const Pointer& pointer) {
    // Measured from the press, so a press at x 500 released at 400 moves -100 and, with the
    // default distance of 80, turns forward.
    const float moved = pointer.position.x - dragStartX_;
    if (std::abs(moved) < swipeDistance || flipping_) return;
    // A swipe to the left reads on, as a page is lifted from the right.
    FlipTo(currentPaper_ + (moved < 0 ? 1 : -1));
}

}  // namespace engine
