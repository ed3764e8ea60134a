#pragma once

#include "engine/engine.h"

// The map button of the recurring offer for players who never paid, with its time left and a red dot until tapped.
class UIDynamicOfferButton : public Component {
    COMPONENT(UIDynamicOfferButton, Component);

    void UpdateUi();
    // Shows the button and counts its time down again, once a second from now.
    void UpdateTime();
    void StopTimeCoroutine();
    void OnClickButton();

    Ref<Text> txtTime;
    Ref<Text> txtSale;
    Ref<Node> redDot;

protected:
    void Awake() override;
    virtual bool ForPurchaser() const { return false; }

private:
    void Tick();

    RoutineHandle timer_;
};
