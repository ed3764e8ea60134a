/*
 * Gives each active image the cached sprite filed under its node's name; hidden images and unknown
 * names keep what they had.
 */
#include "level/customers/load_food_support.h"

#include "level/customers/caching_food_order.h"

COMPONENT_FIELDS(LoadFoodSupport, imgFood);

void LoadFoodSupport::StartLoadImageFood() {
    const auto& dicSprite = CachingFoodOrder::Instance()->dicSpriteFood;
    for (const Ref<Image>& image : imgFood) {
        const auto found = dicSprite.find(image->Name());
        if (image->IsActiveSelf() && found != dicSprite.end()) image->sprite = found->second;
    }
}
