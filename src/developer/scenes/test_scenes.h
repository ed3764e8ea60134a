#pragma once

#include "data/rewards/reward_type.h"
#include "engine/engine.h"

namespace Vostrel {
class SpineController;
}

// Small components with which a developer tries out an effect alone, each in a test scene of its own.

// A box that flies along cubic Bézier routes, one after another.
class TestOpenBox : public Component {
    COMPONENT(TestOpenBox, Component);

public:
    virtual void RunReset();
    Routine GoByTheRoute(int routeNumber);
    static Vec2 Bezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t);

    std::vector<Ref<Node>> routes;
    int routeToGo = 0;
    float tParam = 0;
    Vec2 objPosition;
    float speedModifier = 0.5f;
    bool coroutineAllowed = true;

protected:
    void Start() override;
    void Update() override;
};

// A skeleton's chain of three animations, started again by the space key.
class TestSpine : public Component {
    COMPONENT(TestSpine, Component);

public:
    void AnimationState_End(TrackEntry& entry);

    Ref<Skeleton> graphic;
    Shared<Vostrel::SpineController> s;
    float scale = 2;

protected:
    void Start() override;
    void Update() override;
};

// The reward flight towards the map's coin counter, or another target.
class TestAddCoinEffect : public Component {
    COMPONENT(TestAddCoinEffect, Component);

public:
    void OnClickTestEffect();

    REWARD_TYPE rewardType = REWARD_TYPE::RESTAURANT;
    int RestID = 1;
    Vec2 deltaP;
    Ref<Node> target;
    float scaleFrom = 0.2f;
    float scaleTo = 1.1f;
};

// One step that gives a title text the house style.
class TextTitleStyleEditor : public Component {
    COMPONENT(TextTitleStyleEditor, Component);

public:
    void TextHeader();
};

// A component for a test scene that has nothing of its own to try.
class TestEmpty : public Component {
    COMPONENT(TestEmpty, Component);
};
