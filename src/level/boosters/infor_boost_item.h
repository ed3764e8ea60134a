#pragma once

#include "engine/engine.h"

// One booster's row in the information window.
class InforBoostItem : public Component {
    COMPONENT(InforBoostItem, Component);

    void Init(const std::string& name, const std::string& des);
    void SetIcon(Sprite icon) { imgIcon->sprite = icon; }

    Ref<Image> imgIcon;
    Ref<Text> txtTitle, txtDes;
};
