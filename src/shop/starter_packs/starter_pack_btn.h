#pragma once

#include "engine/engine.h"
#include "shop/starter_packs/starterpack_type.h"

// The starter pack's button on the map: the time left of the current pack, and a tap that opens it.
class StarterPackBtn : public Component {
    COMPONENT(StarterPackBtn, Component);

    // Only a pack that has started, and so has a time to show.
    bool IsAvailable(int resId);
    void Show();
    void Hide();
    void CountDown(int resId);
    void OnClickBtnStarterPack();

    // The pack type is given even when the answer is no.
    static bool IsAvailable2(int resId, STARTERPACK_TYPE& type);

    Ref<Button> btnStarterPack;
    Ref<Text> txtCountDown;
    STARTERPACK_TYPE currentPack = STARTERPACK_TYPE::NONE;

protected:
    void Awake() override;
};
