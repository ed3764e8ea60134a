#pragma once

#include "content/bundles/bundle_object.h"

// Gives a button the picture and animation that ListUILoader holds under these names, if it holds any.
class UILoader : public Component {
    COMPONENT(UILoader, Component);

    void StartLoadUI();
    static Sprite GetSpriteName(const std::string& name);
    static SkeletonDataAsset GetSkeletonDataAsset(const std::string& name);

    Ref<Image> imgButton;
    Ref<Skeleton> spineIcon;
    std::string imageName;
    std::string spineName;

protected:
    void Start() override { StartLoadUI(); }
};
