#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

// The scene's own bookkeeping: its roots, the components that are running, and what is waiting to be destroyed.
class World {
public:
    static NodeList& Roots();
    // Puts detached nodes into the scene, all of them before the first hook runs.
    static void AddRoots(const NodeList& roots);
    static void Persist(Node& root);
    static bool IsPersistent(const Node& root) { return root.persistent_; }
    static void DestroySceneRoots();
    // Destroys every root now, persistent ones too, and whatever their hooks make on the way: a fresh start.
    static void DestroyEverything();

    static void StartUpdating(Component& component);
    static void StopUpdating(Component& component);
    static void RunStarts();
    static void RunFixedUpdates();
    static void RunUpdates();
    static void RunLateUpdates();

    static void NotifyFocus(bool hasFocus);
    static void NotifyPause(bool paused);
    static void NotifyQuit();

    static void DestroyLater(Node& node);
    static void DestroyLater(Component& component);
    static void DestroyNow(Node& node);
    static void DestroyDue();

private:
    static void RunHook(void (Component::*hook)());
};

// A detached copy of a subtree, whose references inside it point into the copy.
Shared<Node> CloneDetached(const Node& original);

}  // namespace engine
