#pragma once

#include "engine/engine.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/scrollbar.h"

namespace EventCL {
struct EventData;
}

// The left page of an event in the recipe book: its final dish, locked until cooked, and the gift it pays.
class PageInforFood : public Component {
    COMPONENT(PageInforFood, Component);

    void InitData(int row);
    // The dish's unlock effect, at whose end the final reward is claimed.
    void ShowEffectUnlock();
    void OnClickBtnGift();

    Ref<Button> btnGiftBox;
    Ref<Text> txtContentFood, txtFoodName;
    Ref<Image> imgFood;
    Ref<ScrollView> scrollRoot;
    Ref<Scrollbar> scrollBar;

    int indexPage = -1;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Unregister();
    void ClaimFinal();

    const EventCL::EventData* eventData = nullptr;
    std::string registeredName;
};
