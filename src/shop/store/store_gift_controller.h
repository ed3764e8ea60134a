#pragma once

#include "engine/engine.h"
#include "engine/render/sprite.h"

class StoreController;

// The shop's daily gift box. It shows while a gift waits, and a tap opens it.
class StoreGiftController : public Component {
    COMPONENT(StoreGiftController, Component);

    void Init(Ref<StoreController> controller) { storeController = controller; }
    void UpdateGiftState();
    void UpdateStoreGift();
    void PlayAnimation();
    void StopAnimation();
    void OnClickBtnClaim();

    Ref<Image> imgBox;
    Ref<Image> imgFree;
    Ref<Node> animationLight;
    Sprite spriteBox, spriteBoxDis;
    Ref<Animator> animationBox;
    Sprite spriteFreeDis, spriteFree;
    Ref<Button> btnClaim;
    Ref<StoreController> storeController;
    bool IsInit = false;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    RoutineHandle refresh;
};
