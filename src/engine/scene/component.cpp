#include "engine/scene/component.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Every component's type registers while the program loads, before main: there it only joins a list, and the first
// lookup takes the list into the index by name, so that the launch does not hash and allocate for each of them and
// grow the table again and again before main.
constinit std::mutex typesMutex;
constinit std::vector<const ComponentType*> unindexed;

std::unordered_map<std::string_view, const ComponentType*>& Types() {
    static std::unordered_map<std::string_view, const ComponentType*> types;
    return types;
}

Routine CallLater(float delay, std::optional<float> interval, Action action) {
    co_await WaitSeconds(delay);
    Guarded("scheduled call", action);
    while (interval) {
        co_await WaitSeconds(*interval);
        Guarded("scheduled call", action);
    }
}

}  // namespace

ComponentType::ComponentType(std::string_view className, Factory factory) : name(className), create(factory) {
    // Room for all of the program's, so that they allocate once.
    constexpr size_t kRoomAtFirst = 1024;
    const std::lock_guard lock(typesMutex);
    if (unindexed.empty()) unindexed.reserve(kRoomAtFirst);
    unindexed.push_back(this);
}

const ComponentType* ComponentType::Find(std::string_view className) {
    const std::lock_guard lock(typesMutex);
    auto& types = Types();
    if (!unindexed.empty()) {
        const std::vector<const ComponentType*> taken = std::exchange(unindexed, {});
        types.reserve(types.size() + taken.size());
        // In the order that they registered, so that the second of two with one name is the one refused. The rest
        // are indexed all the same, or a refusal would lose every type after it.
        const ComponentType* refused = nullptr;
        for (const ComponentType* type : taken) {
            if (!types.emplace(type->name, type).second && !refused) refused = type;
        }
        if (refused) {
            throw Error(Format("Two components are called {}: give COMPONENT_FIELDS one's namespace", refused->name));
        }
    }
    const auto found = types.find(className);
    return found == types.end() ? nullptr : found->second;
}

struct Component::ScheduledCall {
    std::string name;
    RoutineHandle routine;
};

Component::Component() = default;
Component::~Component() = default;

const std::string& Component::Name() const {
    return node().Name();
}
void Component::SetActive(bool active) const {
    node().SetActive(active);
}
bool Component::IsActiveSelf() const {
    return node().IsActiveSelf();
}
bool Component::IsActiveInTree() const {
    return node().IsActiveInTree();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Node::MarkLayoutChanged();
    if (node_) Refresh();
}

void Component::Refresh() {
    // Off the scene and idle, as every component of a template and of a clone is as it is attached, no hook is due.
    if (!running_ && routines_.empty() && !IsActiveInTree()) return;
    const Shared<Component> keep = this;
    if (!awake_ && !disposing_ && IsActiveInTree()) {
        awake_ = true;
        Guarded(Type().name, [&] { Awake(); });
    }
    if (!IsActiveInTree()) StopAllRoutines();

    const bool shouldRun = enabled_ && !disposing_ && IsActiveInTree();
    if (running_ == shouldRun) return;
    running_ = shouldRun;
    if (running_) {
        World::StartUpdating(*this);
        Guarded(Type().name, [&] { OnEnable(); });
    } else {
        World::StopUpdating(*this);
        Guarded(Type().name, [&] { OnDisable(); });
    }
}

void Component::Dispose() {
    if (std::exchange(disposing_, true)) return;
    Refresh();
    if (awake_) Guarded(Type().name, [&] { OnDestroy(); });
    StopAllRoutines();
    CancelInvoke();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsActiveInTree()) {
        Log::Warning(Format("A routine of {} was not started: {} is inactive", Type().name, Name()));
        return nullptr;
    }
    const RoutineHandle handle = Routines::Start(this, std::move(routine));
    // Its first step may have deactivated the node.
    if (!IsActiveInTree()) handle.Stop();
    std::erase_if(routines_, [](const RoutineHandle& each) { return !each.IsRunning(); });
    routines_.push_back(handle);
    return handle;
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : std::exchange(routines_, {})) routine.Stop();
}

void Component::Invoke(std::string name, float delay, Action action) {
    std::erase_if(calls_, [](const ScheduledCall& call) { return !call.routine.IsRunning(); });
    calls_.push_back({std::move(name), Routines::Start(this, CallLater(delay, std::nullopt, std::move(action)))});
}

void Component::InvokeRepeating(std::string name, float delay, float interval, Action action) {
    calls_.push_back({std::move(name), Routines::Start(this, CallLater(delay, interval, std::move(action)))});
}

bool Component::IsInvoking(std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const ScheduledCall& call) { return call.name == name && call.routine.IsRunning(); });
}

void Component::CancelInvoke(std::string_view name) {
    for (ScheduledCall& call : std::exchange(calls_, {})) {
        if (call.name == name) {
            call.routine.Stop();
        } else {
            calls_.push_back(std::move(call));
        }
    }
}

void Component::CancelInvoke() {
    for (const ScheduledCall& call : std::exchange(calls_, {})) call.routine.Stop();
}

}  // namespace engine
