/*
 * Each enabling loads the sprite named after the restaurant, such as coin3 for 3.
 */
#include "ui/widgets/coin_auto_load.h"

#include "content/bundles/resource_manager.h"
#include "foundation/values/played_level.h"

COMPONENT_FIELDS(CoinAutoLoad, icon);

void CoinAutoLoad::OnEnable() {
    const std::string name = Format("coin{}", PlayedLevel::restaurant);
    // The callback holds the image itself, not the component, and checks it on arrival.
    ResourceManager::LoadSpriteFromCommonAtlas(name, [image = icon](Sprite coin) {
        if (image) image->sprite = coin;
    });
}
