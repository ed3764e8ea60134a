#pragma once

#include "engine/engine.h"
#include "ui/widgets/ui_helper.h"

namespace EventCT {

// The tournament's help page inside the quest and board windows: what it counts, and in which restaurant.
class HelpInfor : public UIHelper {
    COMPONENT(HelpInfor, UIHelper);

    Ref<Text> txtContentRest;
    Ref<Text> txtContentTarget;
    Ref<Image> imgRest;
    Ref<Image> imgTarget;
    int eventCountType = 0;

    void Show() override { ShowQuietly(); }
    void Hide() override { HideQuietly(); }

protected:
    void Start() override;
};

}  // namespace EventCT

namespace Velmora::Event::Common {

// The races' help page: three lines and two pictures.
class UIHelpInfor : public UIHelper {
    COMPONENT(UIHelpInfor, UIHelper);

    void SetupUI(const std::string& keyText1, const std::string& keyText2, const std::string& keyText3);
    // A missing sprite leaves its picture as it is.
    void SetUpSprite(Sprite sprite1, Sprite sprite2);
    void Show() override { ShowQuietly(); }
    void Hide() override { HideQuietly(); }

    Ref<Text> txtText1, txtText2, txtText3;
    Ref<Image> image1, image2;
};

}  // namespace Velmora::Event::Common
