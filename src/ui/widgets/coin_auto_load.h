#pragma once

#include "engine/engine.h"

// Shows the coin of the restaurant being played.
class CoinAutoLoad : public Component {
    COMPONENT(CoinAutoLoad, Component);

    Ref<Image> icon;

protected:
    void OnEnable() override;
};
