#pragma once

#include "engine/engine.h"

// Tells code of the presses and drags on the scroll view of its node.
class ScrollRectUtility : public Component, public PressHandler, public DragHandler {
    COMPONENT(ScrollRectUtility, Component);

    void OnPointerDown(const Pointer&) override { onPointerDownCallBack(); }
    void OnBeginDrag(const Pointer&) override { onBeginDragCallBack(); }
    void OnDrag(const Pointer&) override { onDragCallBack(); }
    void OnEndDrag(const Pointer&) override { onEndDragCallBack(); }

    Action onPointerDownCallBack;
    Action onBeginDragCallBack;
    Action onDragCallBack;
    Action onEndDragCallBack;
};
