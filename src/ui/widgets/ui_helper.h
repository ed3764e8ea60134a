#pragma once

#include "engine/engine.h"

namespace EventCT {
class ItemScaleSimple;
}

// A help page that reveals its items one by one, and can be closed once the last has begun. It clicks as it opens
// and as it closes; the events' help pages built on it do not.
class UIHelper : public Component {
    COMPONENT(UIHelper, Component);

    virtual void Show();
    virtual void Hide();

    Ref<Button> btnClose;
    std::vector<Ref<EventCT::ItemScaleSimple>> listObjShow;

protected:
    void ShowQuietly();
    void HideQuietly() { SetActive(false); }
};
