#pragma once

#include "engine/engine.h"
#include "level/continuations/warning_popup_base_controller.h"

class UIGameIsFinish;

// An offer for a level that ran out of something before its goal was met. What is bought flies up to the HUD.
class NeedMorePopupController : public WarningPopupBaseController {
    COMPONENT(NeedMorePopupController, WarningPopupBaseController);

    void OnShow() override;
    void UpdateUI() override;
    void PlayAnimToIcon(Action onFinishAnim) override;

    // Fills the texts and the deal button.
    virtual void Setups() = 0;
    void UpdateUIByChangeGem(DATA_CURRENCY, int) { Setups(); }
    void ShowCondition();

    Ref<UIGameIsFinish> uiGameIsFinish;

protected:
    void Awake() override;
    void FocusOnGoal(const std::string& tutorialKey, const std::string& bannerIcon);
    virtual Ref<Node> FlightTarget() const = 0;
};
