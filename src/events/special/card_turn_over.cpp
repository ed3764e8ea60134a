/*
 * Plays a card reveal in three stages: Init lays the card back up and schedules the turn,
 * TurnFront swaps the faces and bounces, and a tap on the dimmed screen ends it through
 * OnClickBlur. The flag isActive is shared by the turn and the closing flight, and a tap is
 * dropped while it is set. The finish callback runs after the card has been hidden.
 */
#include "events/special/card_turn_over.h"

#include "foundation/routines/mono_extensions.h"

COMPONENT_FIELDS(EventSP::CardTurnOver, blurBtn, mFront, mBack, root, flare, txtTap, mTime);

namespace EventSP {

// The flat engine turns a card about its upright axis by narrowing it to an edge and widening it again.
void CardTurnOver::Init(Action onFinish, Sprite back, Sprite front, Ref<Node> destination) {
    onFinishAction = std::move(onFinish);
    endPos = destination;
    SetActive(true);
    // Scale, position and dimming are restored because an earlier reveal leaves the card moved,
    // scaled to 0.95 and the screen faded out.
    root->SetLocalScale(1);
    root->SetLocalPosition({0, 0});
    flare->SetActive(true);
    txtTap->SetActive(false);
    blurBtn->SetEnabled(true);
    blurBtn->GetComponent<Image>()->SetAlpha(0.8f);
    blurBtn->onClick.RemoveAll(this);
    blurBtn->onClick.Add(this, &CardTurnOver::OnClickBlur);
    mBack->sprite = back;
    mFront->sprite = front;
    // The face starts edge-on with no width, so both sides can stay active while just the back is
    // seen.
    mFront->node().SetLocalScale({0, 1});
    mBack->node().SetLocalScale({1, 1});
    MonoExtensions::InvokeSafe(this, [this] { TurnToFront(); }, 1.0f);
}

void CardTurnOver::TurnToFront() {
    StartRoutine(TurnFront());
}

void CardTurnOver::TurnToBack() {
    StartRoutine(TurnBack());
}

Routine CardTurnOver::TurnFront() {
    isActive = true;
    Tween::ScaleX(mBack->node(), 0, mTime).SetEase(Ease::Linear);
    // The back must be down to an edge before the face widens. With mTime at 0.3 the turn takes
    // 0.6 seconds, and the bounce adds 0.4.
    co_await WaitSeconds(mTime);
    Tween::ScaleX(mFront->node(), 1, mTime).SetEase(Ease::Linear);
    co_await WaitSeconds(mTime);
    Tween::Sequence()
        .Append(Tween::Scale(root, 1.2f, 0.2f))
        .Append(Tween::Scale(root, 0.9f, 0.15f))
        .Append(Tween::Scale(root, 1.0f, 0.05f))
        .SetTarget(this)
        .OnComplete(Bind([this] {
            isActive = false;
            txtTap->SetActive(true);
        }));
}

Routine CardTurnOver::TurnBack() {
    Tween::ScaleX(mFront->node(), 0, mTime).SetEase(Ease::Linear);
    co_await WaitSeconds(mTime);
    Tween::ScaleX(mBack->node(), 1, mTime).SetEase(Ease::Linear);
}

void CardTurnOver::OnClickBlur() {
    if (isActive) return;
    isActive = true;
    txtTap->SetActive(false);
    flare->SetActive(false);
    // The closing tweens use real time, so they finish even when game time is stopped.
    Tween::Fade(blurBtn->GetComponent<Image>(), 0, 0.5f).SetRealTime();
    blurBtn->SetEnabled(false);
    if (endPos) {
        Tween::Move(root, endPos->Position(), 1.0f).SetRealTime();
        Tween::Scale(root, 0.95f, 1.0f).SetRealTime().OnComplete(Bind([this] {
            isActive = false;
            // Hidden before the callback runs, so a callback that calls Init for another card
            // isn't undone by this line.
            SetActive(false);
            if (onFinishAction) onFinishAction();
        }));
        return;
    }
    isActive = false;
    SetActive(false);
    if (onFinishAction) onFinishAction();
}

}  // namespace EventSP
