#pragma once

#include "engine/engine.h"

// Counts an effect's life down in game time, then calls back and, if asked to, destroys its node.
class TimeToLive : public Component {
    COMPONENT(TimeToLive, Component);

    // Starts the count. A time that is not positive, an empty callback and a negative flag each keep what was set.
    virtual void Init(float time = -1, Action callback = nullptr, int destroyWhenCompleted = -1);

    float timeToLive = 0;
    bool isAutoRun = false;
    bool isDestroyWhenCompleted = false;
    Action onCompleted;

protected:
    void OnEnable() override;
    void Update() override;

private:
    float timeReal_ = 0;
    bool isRun_ = false;
};
