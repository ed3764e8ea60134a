#pragma once

#include "level/popups/gameplay_popup_base_controller.h"

// Sells the booster whose HUD button was pressed with none in stock. With Use on, closing presses that button again.
class UIBuyBoostGameplay : public GameplayPopupBaseController {
    COMPONENT(UIBuyBoostGameplay, GameplayPopupBaseController);

    void InitBtnEvents() override;
    void UpdateUI() override;
    void OnShow() override;
    void OnClickBtnClose() override;
    void OnClickBtnOutSide() override { OnClickBtnClose(); }

    void OnClickButtonAdd();
    void OnClickButtonSub();
    void OnPressed_Buy();
    void OnClickBtnUse();
    // The tutorial's press, which never turns Use off.
    void OnClickBtnUseTut();
    void CancelTut() { showTutDelay.Kill(); }

    Ref<Button> btnUse, btnSub, btnAdd, btnBuy;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Setups();
    void SetQuantityToBuy(int quantity);
    void UpdateQuantity();
    void UpdateUseUi();
    void AddNumBoostByType(int gemSub);
    void OfferUseTutorial();
    void PlayAnim(const std::string& name, bool loop, Action onComplete = {});
    // The purchase has no animation of its own yet: it finishes at once.
    void PlayAnimBuy(Action onFinish);
    void BlockTouch();
    void UnBlockTouch();
    void CheckUsingBoost();

    Ref<Skeleton> boostAnim;
    Ref<Text> titleText, txtContent, txtQuantity, txtNumber, txtPrice;
    Ref<Node> slotObj, useRoot, unuseRoot, blockTouch;
    Ref<Image> imgBgNornal, imgBgSelect;

    int priceBoost = 120;
    int quantityToBuy = 1;
    int currentQuantity = 0;
    bool isUsing = false;
    bool isPlayAnim = false;
    std::string animIdle, animActive;
    Tween showTutDelay;
};
