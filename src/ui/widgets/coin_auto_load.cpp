#include "ui/widgets/coin_auto_load.h"

#include "content/bundles/resource_manager.h"
#include "level/play/gameplay_manager.h"

COMPONENT_FIELDS(CoinAutoLoad, icon);

void CoinAutoLoad::OnEnable() {
    const std::string name = Format("coin{}", Gameplay::GameplayManager::CurrentRestaurant);
    ResourceManager::LoadSpriteFromCommonAtlas(name, [image = icon](Sprite coin) {
        if (image) image->sprite = coin;
    });
}
