/*
 * Looks through the scene roots in turn for a named marker; of two with the same name, the first
 * one met wins.
 */
#include "ui/guide/get_world_pos.h"

COMPONENT_FIELDS(GetWorldPos, ConfigureName);

Ref<GetWorldPos> GetWorldPos::Find(const std::string& name) {
    // An empty name would otherwise match a marker whose own name was left empty.
    if (name.empty()) return nullptr;
    for (const Shared<Node>& root : Scenes::Roots()) {
        for (const Ref<GetWorldPos>& marker : root->GetComponentsInChildren<GetWorldPos>()) {
            if (marker->ConfigureName == name) return marker;
        }
    }
    return nullptr;
}
