/*
 * Keeps the scene's roots, the list of running components and the queues of things to destroy, all
 * in one shared state. Components enter and leave the running list as they start and stop
 * updating, and the frame hooks walk it by index, because a hook may change it at any moment.
 * RunStarts has to come before the update hooks in a frame, as they skip components that have not
 * started. Destruction that was put off is carried out by DestroyDue.
 */
#include "engine/scene/world.h"

#include "engine/core/log.h"

namespace engine {
namespace {

struct State {
    NodeList roots;
    // In the order enabled. A component that stops leaves a gap until the next frame, so that loops stay valid.
    std::vector<Component*> running;
    std::vector<Ref<Node>> doomedNodes;
    std::vector<Ref<Component>> doomedComponents;
};

// Never destroyed: at exit the scene would otherwise be taken down among statics that are already gone.
State& TheState() {
    static State& state = *new State;
    return state;
}

template <class Hook>
void ForEachRunning(Hook hook) {
    const std::vector<Component*>& running = TheState().running;
    // The size is read again on each pass, so components that a hook enables are notified as well.
    for (std::size_t slot = 0; slot < running.size(); ++slot) {
        // The shared pointer keeps the component alive if its own hook destroys it.
        if (const Shared<Component> component = running[slot]) {
            Guarded(component->Type().name, [&] { hook(*component); });
        }
    }
}

}  // namespace

NodeList& World::Roots() {
    return TheState().roots;
}

void World::AddRoots(const NodeList& roots) {
    std::vector<Shared<Component>> affected;
    for (const Shared<Node>& root : roots) {
        if (root->parent_) std::erase(root->parent_->children_, root);
        root->parent_ = nullptr;
        root->inScene_ = true;
        Roots().push_back(root);
        root->PropagateActive(affected);
    }
    // Refresh waits until every root is in place and its active state is settled, so what it runs
    // can already find the other roots.
    Node::MarkLayoutChanged();
    for (const Shared<Component>& component : affected) component->Refresh();
}

void World::Persist(Node& root) {
    // A node that is not in the scene gets false here, so asking too early has no lasting effect.
    root.persistent_ = root.inScene_;
}

void World::DestroySceneRoots() {
    // Copied, because disposing of a root changes the list. The flags are read at each root's
    // turn, after earlier disposals have run.
    for (const Shared<Node>& root : std::vector(Roots())) {
        if (root->inScene_ && !root->persistent_) root->Dispose();
    }
}

void World::DestroyEverything() {
    // A hook that makes a node as it goes gets a few more rounds; past that the node is left behind.
    for (int round = 0;
         round < 8 && (!Roots().empty() || !TheState().doomedNodes.empty() || !TheState().doomedComponents.empty());
         ++round) {
        for (const Shared<Node>& root : std::vector(Roots())) root->Dispose();
        DestroyDue();
    }
    if (!Roots().empty()) Log::Error(Format("{} roots outlived the fresh start", Roots().size()));
}

void World::StartUpdating(Component& component) {
    // The slot is the component's index in the running list, which lets StopUpdating clear it
    // without a search.
    component.updateSlot_ = static_cast<int>(TheState().running.size());
    TheState().running.push_back(&component);
}

void World::StopUpdating(Component& component) {
    // The component must be running: its slot is the index used here and becomes -1 afterwards.
    TheState().running[std::exchange(component.updateSlot_, -1)] = nullptr;
}

void World::RunStarts() {
    std::vector<Component*>& running = TheState().running;
    // Closing the gaps moves components, so their slots are numbered again: A, gap, B becomes A at
    // 0 and B at 1.
    if (std::erase(running, nullptr) > 0) {
        int slot = 0;
        for (Component* component : running) component->updateSlot_ = slot++;
    }
    // The list may grow during the loop, so a component enabled by another's Start is started in
    // this same pass.
    for (std::size_t slot = 0; slot < running.size(); ++slot) {
        if (!running[slot] || running[slot]->started_) continue;
        const Shared<Component> component = running[slot];
        // Set before the call, so that a Start that throws is not repeated every frame.
        component->started_ = true;
        Guarded(component->Type().name, [&] { component->Start(); });
    }
}

void World::RunHook(void (Component::*hook)()) {
    // Components enabled on the way wait for the next frame, so that none is updated twice in one.
    const std::vector<Component*>& running = TheState().running;
    const std::size_t count = running.size();
    for (std::size_t slot = 0; slot < count; ++slot) {
        // Components enabled since the last RunStarts are still unstarted and are passed over, so
        // Start precedes any update.
        if (!running[slot] || !running[slot]->started_) continue;
        const Shared<Component> component = running[slot];
        try {
            (component.Get()->*hook)();
        } catch (...) {
            Log::Uncaught(component->Type().name);
        }
    }
}

void World::RunFixedUpdates() {
    RunHook(&Component::FixedUpdate);
}
void World::RunUpdates() {
    RunHook(&Component::Update);
}
void World::RunLateUpdates() {
    RunHook(&Component::LateUpdate);
}

void World::NotifyFocus(bool hasFocus) {
    ForEachRunning([&](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void World::NotifyPause(bool paused) {
    ForEachRunning([&](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyQuit() {
    ForEachRunning([](Component& component) { component.OnApplicationQuit(); });
}

void World::DestroyLater(Node& node) {
    TheState().doomedNodes.emplace_back(node);
}
void World::DestroyLater(Component& component) {
    TheState().doomedComponents.emplace_back(component);
}
void World::DestroyNow(Node& node) {
    node.Dispose();
}

void World::DestroyDue() {
    State& state = TheState();
    // Disposal can queue more, so this repeats until both queues are empty. Each round takes a
    // whole queue out first, and additions go into a fresh one.
    while (!state.doomedNodes.empty() || !state.doomedComponents.empty()) {
        for (const Ref<Component>& doomed : std::exchange(state.doomedComponents, {})) {
            const Shared<Component> component = doomed.Get();
            // The component may already have gone, for example together with its node.
            if (!component) continue;
            component->Dispose();
            component->EndLife();
            // Taken off its node only after its last calls; the local shared pointer keeps it
            // alive until then.
            std::erase(component->node().components_, component);
            Node::MarkLayoutChanged();
        }
        for (const Ref<Node>& node : std::exchange(state.doomedNodes, {})) {
            if (node) node->Dispose();
        }
    }
}

}  // namespace engine
