#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"

namespace Gameplay {

// A value that runs evenly from one number to another.
class TimeValueEntity {
public:
    // Without any time to run it completes at once.
    void Active(float from, float to, float time, Callback<float> updater, Action onCompleted);
    void Inactive() { active_ = false; }
    void Update(float deltaTime);

private:
    bool active_ = false;
    Callback<float> updater_;
    Action onCompleted_;
    float from_ = 0;
    float to_ = 0;
    float time_ = 0;
    float currentTotalTime_ = 0;
};

// Advances every TimeValueEntity while the level is not paused.
class TimeValueManager : public Component {
    COMPONENT(TimeValueManager, Component);

    // It runs for as long as the caller keeps it.
    static std::shared_ptr<TimeValueEntity> CreateEntity();
    static void InactiveAll();
    static void ClearAll() { entities.clear(); }

protected:
    void Update() override;

private:
    static inline std::vector<std::weak_ptr<TimeValueEntity>> entities;
    static inline const engine::FreshStart::Keep atLaunch{entities};
};

}  // namespace Gameplay
