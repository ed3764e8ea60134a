#pragma once

#include "engine/engine.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "ui/popups/ui_pop_windows.h"

// Offers the part of a collection that still fits under the stock's capacity.
class UILollipopCapacity : public UIPopWindows {
    COMPONENT(UILollipopCapacity, UIPopWindows);

    void Fill(int stock, int capacity, Action collect);

    Action callBack;
    Ref<Text> txtProgress, txtContent, txtCollectQty;
    Ref<Image> uiProgress;
    Ref<Button> btnCollect;

protected:
    void Awake() override;
    void OnDestroy() override;
};
