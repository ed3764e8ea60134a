#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"

// Keeps the current restaurant's dish pictures, and flies a served dish to its bubble.
class CachingFoodOrder : public SingletonPersistent<CachingFoodOrder> {
    COMPONENT(CachingFoodOrder, SingletonPersistent<CachingFoodOrder>);

    void OnSetupLevel();
    // The templates stay unless `all` is set; their sprites never do, as an upgrade changes them.
    void ClearCacheFoodOrder(bool all);
    void CreateFoodOrder(const std::string& dishName, Ref<Node> parent);
    void CreateFoodToMove(const std::string& dishName, Vec3 start, Vec3 end, Action onComplete = nullptr);

    std::map<std::string, Sprite> dicSpriteFood;
    std::map<std::string, Ref<Node>> dicFoodServe;
    // Of a dish as it leaves the kitchen.
    Vec2 scaleStart{1.4f, 1.4f};

private:
    Ref<Node> LoadFoodFromCache(const std::string& dishName);

    // The templates whose images are filled.
    std::map<std::string, Ref<Node>> ListFoodCaching;
};
