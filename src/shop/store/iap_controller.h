#pragma once

#include "engine/engine.h"

class IAPItem;
class StoreController;

// The shop's gem tab: a row for each gem pack of the table.
class IAPController : public Component {
    COMPONENT(IAPController, Component);

    void Init(Ref<StoreController> store) { storeController = store; }
    void InitItem();
    void UpdatePrice();
    void PlayAnimShow();
    void PlayAnimHide(Action onFinish);
    // As the shop closes: the rows leave, then go.
    void Dispose();

    float time_delay_show_item = 0.025f;
    float time_delay_hide_item = 0.05f;
    Ref<CanvasGroup> canvasGroup;
    Ref<ScrollView> scrollRect;
    Ref<StoreController> storeController;
    std::vector<Ref<IAPItem>> listItem;
    bool IsInit = false;

protected:
    void Start() override;
};
