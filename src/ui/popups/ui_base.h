#pragma once

#include <any>

#include "engine/engine.h"

// The record that a window is opened with: a copy of any value, or nothing.
using WindowArgs = std::any;

// What every window has: its standard nodes, and what its opener handed to it.
class UIBase : public Component {
    COMPONENT(UIBase, Component);

    virtual void Show(const WindowArgs& /*args*/) { showCallBack(); }
    virtual void Hide() { hideCallBack(); }

    const std::string& PopupName() const { return popupName; }

    // Null when the window was opened with nothing or with another type, and before it is initialised.
    template <class T>
    const T* FindArgs() const {
        return std::any_cast<T>(&args);
    }
    // For a window that cannot do without its record: throws where FindArgs gives null.
    template <class T>
    const T& Args() const {
        const T* record = FindArgs<T>();
        if (!record) throw Error(Format("{} was opened without its arguments", Name()));
        return *record;
    }

    Ref<Button> btnClose;
    // The dimmed backdrop.
    Ref<Button> btnOutSide;
    Ref<Node> root;
    Ref<Animator> anim;
    Ref<Animator> animatorPopup;
    Ref<CanvasGroup> canvasGroup;
    Ref<Canvas> uiCanvas;

    // The key in the popup manager's pool: the template's path and the opener's suffix.
    std::string popupName;
    WindowArgs args;
    Action hideCallBack;
    Action showCallBack;
    // The opener's: for when the window closes, and for when it has popped in.
    Action onHideCallBack;
    Action onShowCallBack;
};
