/*
 * Changes the scene in steps that the frame drives. A request first loads the template, so a bad
 * name throws at the caller, and then waits in a shared list until AdvanceLoads finds it ready and
 * allowed to activate. Activation copies the template, destroys the old roots, hands the copy's
 * children to World and raises the events.
 */
#include "engine/scene/scenes.h"

#include "engine/core/fresh_start.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"

namespace engine::Scenes {
namespace {

constexpr float kReadyProgress = 0.9f;

struct State {
    std::string activeName;
    std::vector<Shared<SceneLoad>> loads;
    Event<const std::string&> unloaded;
    Event<const std::string&> loaded;
};

State& TheState() {
    static State& state = *new State;
    // Who listens at launch listens again after a fresh start, and nobody else.
    static const FreshStart::Keep atLaunch{state.unloaded, state.loaded};
    return state;
}

const FreshStart::Hook forgetScenes(
    [] {
        TheState().activeName.clear();
        TheState().loads.clear();
    },
    FreshStart::Phase::Engine);

Ref<Node> TemplateOf(std::string_view name) {
    return Templates::Load(Format("Scenes/{}", name));
}

void Activate(SceneLoad& load) {
    State& state = TheState();
    // Copied before anything is destroyed, so a template that fails to load leaves the old scene
    // standing.
    const Shared<Node> scene = CloneDetached(*TemplateOf(load.name));
    World::DestroySceneRoots();
    if (!state.activeName.empty()) state.unloaded.Raise(state.activeName);

    state.activeName = load.name;
    // Passed as a copy of the list, because AddRoots takes each child out of its parent's own list
    // while it loops.
    World::AddRoots(std::vector(scene->ChildList()));
    World::DestroyNow(*scene);
    load.progress = 1;
    load.isDone = true;
    state.loaded.Raise(load.name);
    load.completed.Raise();
    Atlas::ReleaseUnused();
}

}  // namespace

Shared<SceneLoad> LoadAsync(std::string_view name) {
    TemplateOf(name);
    const Shared<SceneLoad> load = Make<SceneLoad>();
    load->name = name;
    TheState().loads.push_back(load);
    return load;
}

void Load(std::string_view name) {
    LoadAsync(name)->progress = kReadyProgress;
}

void AdvanceLoads() {
    std::vector<Shared<SceneLoad>>& loads = TheState().loads;
    // Loops over a copy, since handlers run by an activation may request further loads; those wait
    // for the next call.
    for (const Shared<SceneLoad>& load : std::vector(loads)) {
        // A load from LoadAsync needs two calls: the first lifts 0 to 0.9, the second activates.
        // One from Load starts at 0.9 and needs one.
        if (load->progress < kReadyProgress) {
            load->progress = kReadyProgress;
        } else if (load->allowActivation) {
            // Removed first, so that an activation that throws is not tried again.
            std::erase(loads, load);
            Guarded("scene", [&] { Activate(*load); });
        }
    }
}

const std::string& ActiveName() {
    return TheState().activeName;
}
void Persist(Node& root) {
    World::Persist(root);
}
const NodeList& Roots() {
    return World::Roots();
}
Event<const std::string&>& Unloaded() {
    return TheState().unloaded;
}
Event<const std::string&>& Loaded() {
    return TheState().loaded;
}

Ref<Node> FindNode(std::string_view name) {
    std::vector<Node*> queue(Roots().begin(), Roots().end());
    for (std::size_t next = 0; next < queue.size(); ++next) {
        Node& node = *queue[next];
        // An inactive node hides its whole subtree, since its children are not queued.
        if (!node.IsActiveInTree()) continue;
        if (node.Name() == name) return node;
        queue.insert(queue.end(), node.ChildList().begin(), node.ChildList().end());
    }
    return nullptr;
}

}  // namespace engine::Scenes
