#pragma once

#include "engine/engine.h"

// An event's help panel: when it is shown its items pop in one after another, and its close button hides it again
// and runs `hideCallBack`.
class HelpEventInfor : public Component {
    COMPONENT(HelpEventInfor, Component);

    void Close();

    Ref<Button> btnClose;
    // The items that pop in, in order.
    std::vector<Ref<Node>> items;
    Action hideCallBack;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Tween> pops;
};
