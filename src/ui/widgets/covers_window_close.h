#pragma once

#include "engine/engine.h"

// For a dimmed overlay inside a window: the window's close button, drawn over the window's contents, would stand bright
// over the dim, so it is hidden while the overlay shows.
class CoversWindowClose : public Component {
    COMPONENT(CoversWindowClose, Component);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Node> hidden_;
};
