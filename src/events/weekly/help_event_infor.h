#pragma once

#include "engine/engine.h"

namespace EventCT {
class ItemScaleSimple;
}

// A help panel inside a screen. Its items pop in one after another, and only then can it be closed.
class HelpEventInfor : public Component {
    COMPONENT(HelpEventInfor, Component);

    void Show();
    void Hide();

    std::vector<Ref<EventCT::ItemScaleSimple>> listObjShow;
    Ref<Button> btnClose;
    Action hideCallBack;

protected:
    void OnEnable() override { Show(); }

private:
    RoutineHandle wire_;
};
