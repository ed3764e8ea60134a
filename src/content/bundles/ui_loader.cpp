/*
 * Swaps in a picture and an animation from the static maps of ListUILoader, each on its own and
 * only where both the name and the target are set.
 */
#include "content/bundles/ui_loader.h"

#include "content/bundles/list_ui_loader.h"

COMPONENT_FIELDS(UILoader, Optional(imgButton), Optional(spineIcon), imageName, spineName);

void UILoader::StartLoadUI() {
    if (!imageName.empty() && imgButton) {
        // An unknown name gives an empty sprite, and the button then keeps the picture it has.
        if (const Sprite sprite = GetSpriteName(imageName)) imgButton->sprite = sprite;
    }
    if (!spineName.empty() && spineIcon) {
        if (const SkeletonDataAsset skeleton = GetSkeletonDataAsset(spineName)) spineIcon->SetData(skeleton.name);
    }
}

Sprite UILoader::GetSpriteName(const std::string& name) {
    // Checking first keeps the shared map unchanged for an unknown name, where operator[] would
    // insert an empty entry.
    return ListUILoader::ListSpriteMap.contains(name) ? ListUILoader::ListSpriteMap.at(name) : Sprite();
}

SkeletonDataAsset UILoader::GetSkeletonDataAsset(const std::string& name) {
    return ListUILoader::ListSpineMap.contains(name) ? ListUILoader::ListSpineMap.at(name) : SkeletonDataAsset();
}
