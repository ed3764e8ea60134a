#pragma once

#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "foundation/singletons/singleton_persistent.h"

// Keeps the current restaurant's dish pictures, and flies a served dish to its bubble.
class CachingFoodOrder : public SingletonPersistent<CachingFoodOrder> {
    COMPONENT(CachingFoodOrder, SingletonPersistent<CachingFoodOrder>);

    void ClearCacheFoodOrder(bool all);
    void CreateFoodToMove(const std::string& dishName, Vec3 start, Vec3 end, Action onComplete);

    std::map<std::string, Sprite> dicSpriteFood;
};
