#pragma once

#include "kitchen/collection/collection_item_data.h"
#include "kitchen/definition/animation_records.h"
#include "kitchen/definition/interaction_records.h"

// The designers' side of an item's components: each holds its record on the item's node, with commands that save
// typing. The game never runs them. They report in the log, and what they search for is on the clipboard.
class ComponentBase : public Component {
    COMPONENT(ComponentBase, Component);

protected:
    // Those of the skeleton on this node, or on its first child.
    std::vector<std::string> AnimationNames() const;
};

class InteractToChangeState : public ComponentBase {
    COMPONENT(InteractToChangeState, ComponentBase);

    void SetDefaultLastIndex();
    void FindIndex_targetAniName_To() const;
    void FindIndex_targetAnim_From() const;
    // Takes a pasted list in which every three lines are a rule: from, to, and one that is skipped.
    void AutoFill();

    InteractToChangeStateData data;
};

class InteractToCreateOtherItem : public ComponentBase {
    COMPONENT(InteractToCreateOtherItem, ComponentBase);

    void SetDefaultLastIndex();
    void FindIndex_ownerAnimationName() const;
    void FindIndex_playAnimation() const;

    InteractToCreateOtherItemData data;
};

class InteractToServe : public ComponentBase {
    COMPONENT(InteractToServe, ComponentBase);

    void AddAllAnim();

    InteractToServeData data;
};

class HeatTimerConfig : public ComponentBase {
    COMPONENT(HeatTimerConfig, ComponentBase);

    void AddAnimation();

    HeatTimerConfigData data;
};

// Turns the change-state rules beside it from those of a full tray into those of an emptied one.
class TMPInteractSupport : public ComponentBase {
    COMPONENT(TMPInteractSupport, ComponentBase);

    void RemoveFood1();
};

namespace Gameplay {

class CollectionItem : public ComponentBase {
    COMPONENT(CollectionItem, ComponentBase);

    void CreateDefinitions() { data.LoadData(); }

    CollectionItemData data;
};

}  // namespace Gameplay
