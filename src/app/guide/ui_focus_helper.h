#pragma once

#include "app/guide/ui_focus_hand_direction.h"
#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"

// The overlay has one hole for each.
ENUM(UIFocusType, Circle1, Circle2, Circle3, Rect1, Rect2, Rect3);
ENUM(UIFocusHandAnim, NONE, CLICK, DOUBLE_CLICK);

// One thing to point at.
struct UIFocus {
    UIFocusType type{};
    Vec2 center;  // In the world.
    Vec2 size;    // From the centre to the edge.
    bool isShowImage = false;
    UIFocusHandAnim handIndex{};
    Action OnClickBackgroundCallback;
    Action OnClickFocusCallback;
    Action OnDoubleClickFocusCallback;
    UIFocusHandDirection handDirection{};
    float delayCircleTime = 0;
    bool enableOverlay = true;
    bool fadeBgAnim = false;
    bool fadeCircleImg = false;
    float blurAlpha = -1;  // -1 for the default darkness.
};

// The dark layer with which tutorials point at things.
class UIFocusHelper : public SingletonPersistent<UIFocusHelper> {
    COMPONENT(UIFocusHelper, SingletonPersistent<UIFocusHelper>);

    // The first takes the place of all that is shown.
    void SetFocusOne(const UIFocus& focus);
    void AddOneFocus(const UIFocus& focus);
    void HideForcus();
};
