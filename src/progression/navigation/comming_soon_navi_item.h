#pragma once

#include "engine/engine.h"

// The cell after the last restaurant of the list, which asks the player to stay in touch.
class CommingSoonNaviItem : public Component {
    COMPONENT(CommingSoonNaviItem, Component);

    // The window and the cell share these.
    static void OnClickBtnEmail();
    static void OnClickBtnFace();
    static void OnClickBtnInstagram();

    Ref<Node> root;
    Ref<Button> btnEmail, btnFace, btnInstagram;

protected:
    void Start() override;
};
