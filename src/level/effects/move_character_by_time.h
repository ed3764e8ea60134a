#pragma once

#include "engine/engine.h"

// Sends a passer-by across the scene, again and again.
class MoveCharacterByTime : public Component {
    COMPONENT(MoveCharacterByTime, Component);

    void StartMove();

    Ref<Node> objMove;
    // Local positions.
    Vec2 startPoin, endPoin;
    float timeMove = 10;
    float timeDelayCall = 10;
    float timeDelayStart = 0;

protected:
    void OnEnable() override { MoveAfter(timeDelayStart); }
    void OnDestroy() override { step_.Kill(); }

private:
    void MoveAfter(float seconds);

    // The crossing, or the wait before it.
    Tween step_;
};
