#pragma once

#include "engine/engine.h"

ENUM(ButtonLeaderType, RestButton = 0, TypeButton = 1);

// A kind tab or a restaurant button of the weekly event's boards.
class ButtonLeader : public Component {
    COMPONENT(ButtonLeader, Component);

    void SetStatusChoose(Color unused = {});
    void SetStatusHide(Color unused = {});

    ButtonLeaderType typeButton = ButtonLeaderType::RestButton;
    int indexItem = 0;
    Ref<Node> titleSelect, titleNormal, tabChoose, tabHide, lockRoot, imgBlue;
    Ref<Text> txtName;
    // The label that takes the tab colours: the name itself.
    Ref<Text> contentText;
    Ref<Image> iconRes;
    bool titleOutline = false;
    Color titleOutlineColor_Selected = Color::White(), titleOutlineColor_UnSelected = Color::White();

    int resID = 0;

protected:
    void Start() override;

private:
    void SetState(bool chosen);
};
