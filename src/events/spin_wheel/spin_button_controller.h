#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton.h"

// The badge beside the map's arrow that says the restaurant before this one still has spins.
class SpinButtonController : public Singleton<SpinButtonController> {
    COMPONENT(SpinButtonController, Singleton<SpinButtonController>);

    void CheckShowSpinNoti();
    void ShowIconNoti();
    void HideIconNoti();

    Ref<Button> btnNotiSpin;
    Ref<Node> objSpinNoti;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Tween tweenHide;
};
