/*
 * Puts atlas sprites on reward images, and derives a coin's sprite name from the newest
 * restaurant's id.
 */
#include "ui/reward_flight/reward_icon.h"

#include "content/bundles/resource_manager.h"
#include "data/save/data_manager.h"

void ShowRewardIcon(Ref<Image> image, const std::string& spriteName) {
    ResourceManager::LoadSpriteFromCommonAtlas(spriteName, [image](Sprite sprite) {
        // The image may be gone by the time the sprite arrives.
        if (image && sprite) image->sprite = sprite;
    });
}

std::string NewestCoinSpriteName() {
    return Format("coin{}", DataManager::GetNewestResId());
}
