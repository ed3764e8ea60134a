#pragma once

#include "engine/engine.h"

// Runs a decoration along a path of points over and over, in real time.
class MoveMorePoin : public Component {
    COMPONENT(MoveMorePoin, Component);

    Ref<Node> objMove;
    std::vector<Vec2> ListPoint;
    // The seconds from each point to the next.
    std::vector<float> ListTimeRun;
    // The waits before the first run and between runs.
    float _timeDelayStart = 0;
    float _timeDelayCall = 0;

protected:
    void Awake() override { Rest(_timeDelayStart); }
    void OnDestroy() override { _tween.Kill(); }

private:
    void Rest(float seconds);
    void Step();

    Tween _tween;
    int countPoin = -1;
};
