/*
 * Shows the two kitchen timers outside a level, several side by side and each in a different
 * state. Place puts each timer on a canvas of its own, and the samples then drive the FoodTimer
 * object or the HeatTimer component.
 */
#include "drive/sample.h"
#include "engine/core/fresh_start.h"
#include "kitchen/restaurant/general_resources_manager.h"
#include "kitchen/timers/food_timer.h"
#include "kitchen/timers/heat_timer.h"

namespace {

using namespace Gameplay;

constexpr const char* kTimer = "Gameplay/General/Timer";
constexpr const char* kHeatTimer = "Gameplay/General/HeatTimer";

// Returns the timer's node, not the canvas made for it; x is an offset local to that canvas.
Ref<Node> Place(const char* path, float x) {
    const Ref<Node> canvas = Node::Create("Sample");
    canvas->AddComponent<Canvas>();
    const Ref<Node> go = Templates::Instantiate(path, canvas);
    go->SetLocalPosition({x, 0});
    return go;
}

const drive::Sample kTimerSample(kTimer, [] {
    GeneralResourcesManager::Instance()->Load(nullptr);
    // Static, because the timers must outlive this lambda.
    static std::vector<Shared<FoodTimer>> timers;
    static const FreshStart::Keep atLaunch{timers};
    for (const float x : {-150, 0, 150}) timers.push_back(Make<FoodTimer>(Place(kTimer, x)));
    // The three timers just added are the last three, even if older ones are still in the list:
    // after three old ones, row[0] is timers[3].
    const auto row = timers.end() - 3;
    row[0]->Run(FOOD_TIMER_TYPE::COOKING, 10, false, 0.65f);
    row[1]->Run(FOOD_TIMER_TYPE::COOKED, 10, false, 0.35f);
    row[2]->SetActiveTeflon(true);
});

const drive::Sample kHeatTimerSample(kHeatTimer, [] {
    Place(kHeatTimer, -50)->GetComponent<HeatTimer>()->SetState(TimerState::Idle);
    Place(kHeatTimer, 50)->GetComponent<HeatTimer>()->SetState(TimerState::Downing);
});

}  // namespace
