#pragma once

#include "engine/engine.h"

namespace EventSP {

// The reveal of a won card over the dimmed screen: it turns from its back to its face, waits for a tap, and flies to
// its place on the path.
class CardTurnOver : public Component {
    COMPONENT(CardTurnOver, Component);

    void Init(Action onFinish, Sprite back, Sprite front, Ref<Node> destination);
    void TurnToFront();
    void TurnToBack();
    void OnClickBlur();
    bool IsActive() const { return isActive; }

    Ref<Button> blurBtn;
    Ref<Image> mFront, mBack;
    Ref<Node> root, flare, txtTap;
    // Each half of the turn.
    float mTime = 0.3f;

private:
    Routine TurnFront();
    Routine TurnBack();

    Ref<Node> endPos;
    bool isActive = false;
    Action onFinishAction;
};

}  // namespace EventSP
