#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {

// A scene on its way. It is held at 0.9, with none of it running, for as long as `allowActivation` is off.
struct SceneLoad : Object {
    std::string name;
    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
    Event<> completed;
};

// A scene is the template "Scenes/<name>"; the children of its top element become the roots. Loading one destroys
// every root that is not persistent.
namespace Scenes {

// The change happens at the start of the next frame. Both throw for an unknown scene.
void Load(std::string_view name);
Shared<SceneLoad> LoadAsync(std::string_view name);
const std::string& ActiveName();

// Lets a root outlive scene changes. It has no effect on a node with a parent.
void Persist(Node& root);

const NodeList& Roots();
// The first active node of that name.
Ref<Node> FindNode(std::string_view name);

// The first component of that type on an active node.
template <class T>
Ref<T> FindComponent() {
    for (const Shared<Node>& root : Roots()) {
        if (!root->IsActiveInTree()) continue;
        if (Ref<T> found = root->GetComponentInChildren<T>()) return found;
    }
    return nullptr;
}

// Raised with the scene's name: after the old roots are gone, and after the new ones were enabled.
Event<const std::string&>& Unloaded();
Event<const std::string&>& Loaded();

// Called by the frame.
void AdvanceLoads();

}  // namespace Scenes
}  // namespace engine
