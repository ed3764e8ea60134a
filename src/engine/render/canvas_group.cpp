/*
 * Walks from a node up through its parents to find whether an enabled group forbids interaction.
 */
#include "engine/render/canvas_group.h"

namespace engine {

COMPONENT_FIELDS(CanvasGroup, alpha, interactable, takesTaps, ignoreParentGroups);

bool CanvasGroup::AllowsInteraction(const Node& node) {
    for (const Node* at = &node; at; at = at->Parent()) {
        const CanvasGroup* group = at->FindComponent<CanvasGroup>();
        if (!group || !group->IsEnabled()) continue;
        if (!group->interactable) return false;
        // Checked after `interactable`, so this group's own setting still counts.
        if (group->ignoreParentGroups) break;
    }
    return true;
}

}  // namespace engine
