/*
 * Moves numbers evenly over time for code that holds a shared entity, reporting progress and
 * completion through callbacks. The manager keeps weak references and feeds its frame time to the
 * living entities, so dropping the last shared pointer ends a run without completion.
 */
#include "kitchen/timers/time_value_manager.h"

#include "foundation/values/bool_extra.h"
#include "level/play/gameplay_manager.h"

namespace Gameplay {

void TimeValueEntity::Active(float from, float to, float time, Callback<float> updater, Action onCompleted) {
    active_ = time > 0;
    // The updater is not called in this case.
    if (!active_) return onCompleted();
    from_ = from;
    to_ = to;
    time_ = time;
    currentTotalTime_ = 0;
    updater_ = std::move(updater);
    onCompleted_ = std::move(onCompleted);
}

void TimeValueEntity::Update(float deltaTime) {
    if (!active_) return;
    currentTotalTime_ += deltaTime;
    // Going from 2 to 8 over 6 seconds, 3 seconds in gives 0.5 and a value of 5. Clamping makes
    // the last update land on the end value.
    const float progress = Clamp01(currentTotalTime_ / time_);
    updater_(Lerp(from_, to_, progress));
    if (progress < 1) return;
    active_ = false;
    onCompleted_();
}

COMPONENT_FIELDS(TimeValueManager);

std::shared_ptr<TimeValueEntity> TimeValueManager::CreateEntity() {
    GameplayManager::Instance()->node().GetOrAddComponent<TimeValueManager>();
    std::erase_if(entities, [](const std::weak_ptr<TimeValueEntity>& entity) { return entity.expired(); });
    const auto entity = std::make_shared<TimeValueEntity>();
    entities.push_back(entity);
    return entity;
}

void TimeValueManager::InactiveAll() {
    for (const std::weak_ptr<TimeValueEntity>& each : entities) {
        if (const auto entity = each.lock()) entity->Inactive();
    }
}

void TimeValueManager::Update() {
    if (GameplayManager::IsPausedOrStoppedAllMotions != Vostrel::BOOL_EXTRA::FALSE) return;
    // By index, since a callback may add to the list.
    for (int i = 0; i < Count(entities); ++i) {
        if (const auto entity = entities[i].lock()) entity->Update(Clock::DeltaTime());
    }
}

}  // namespace Gameplay
