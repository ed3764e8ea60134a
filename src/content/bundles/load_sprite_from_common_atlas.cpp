/*
 * Looks up iconName in the common atlas on start; a missing image component or sprite changes
 * nothing.
 */
#include "content/bundles/load_sprite_from_common_atlas.h"

#include "content/bundles/resource_manager.h"

COMPONENT_FIELDS(LoadSpriteFromCommonAtlas, iconName);

void LoadSpriteFromCommonAtlas::Start() {
    const Ref<Image> img = GetComponent<Image>();
    if (img) ResourceManager::LoadSpriteFromCommonAtlas(iconName, [img](Sprite sprite) { img->sprite = sprite; });
}
