#pragma once

#include "engine/engine.h"

namespace EventCT {
class ItemScaleSimple;
}

// An event's help panel: when it is shown its items pop in one after another, and once the last has begun its close
// button hides it again and runs `hideCallBack`.
class HelpEventInfor : public Component {
    COMPONENT(HelpEventInfor, Component);

    void Show();
    void Hide();

    Ref<Button> btnClose;
    // The items that pop in, in order.
    std::vector<Ref<EventCT::ItemScaleSimple>> listObjShow;
    Action hideCallBack;

protected:
    void OnEnable() override { Show(); }
    void OnDisable() override { wiring.Kill(); }

private:
    Tween wiring;
};
