#pragma once

#include "engine/engine.h"

// The loading scene's panel that offers another try when a required file could not be downloaded. Its template is
// "Prefabs/Loading/PopupRequireInternet".
class PopupRequireInternet : public Component {
    COMPONENT(PopupRequireInternet, Component);

    void InitCallback(Action onRetry) { _onButtonRetryClicked = std::move(onRetry); }
    void OnClickBtnReconnect();

    Ref<Button> btnRetry;
    Ref<Text> text;
    Ref<Text> txtRetry;
    Action _onButtonRetryClicked;

protected:
    void OnEnable() override;
};
