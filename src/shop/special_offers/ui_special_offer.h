/*
 * Declares a window component that is told how it was opened.
 */
#pragma once

#include "engine/engine.h"

enum class POPUP_SHOW_TYPE;

// The special offer's window.
class UISpecialOffer : public Component {
    COMPONENT(UISpecialOffer, Component);

    void SetOpenType(POPUP_SHOW_TYPE showType);
};
