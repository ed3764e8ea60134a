#pragma once

#include "engine/engine.h"

namespace Qavi::Tools {

// A panel that is only shown and hidden. Windows have a base of their own.
class UIBase : public Component {
    COMPONENT(UIBase, Component);

    virtual void Open() { SetActive(true); }
    virtual void Close() { SetActive(false); }
};

}  // namespace Qavi::Tools
