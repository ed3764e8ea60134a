#pragma once

#include "app/guide/ui_focus_hand_direction.h"
#include "engine/engine.h"
#include "engine/render/cover.h"
#include "foundation/singletons/singleton_persistent.h"

// The overlay has one hole for each.
ENUM(UIFocusType, Circle1, Circle2, Circle3, Rect1, Rect2, Rect3);
ENUM(UIFocusHandAnim, NONE, CLICK, DOUBLE_CLICK);
// What the cover is cut by. Every one but NONE opens the holes that have a size.
ENUM(UIFocusShaderType, NONE, Circle, Rect, Circle_Rect, TwoCircle, ThreeCircle, Full);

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
    // Moves a focus at once. It keeps its callbacks, and a placement that is still delayed does not move it back.
    void ChangeOldFocusPositionSize(UIFocusType type, Vec2 center, Vec2 size, bool isShowImage,
                                    UIFocusHandAnim handIndex,
                                    UIFocusHandDirection handDirection = UIFocusHandDirection::BOTTOM_RIGHT);
    void HideForcus() { ResetView(); }
    void ResetAlphaCover();
    bool IsActiveFocus() const { return rootNode->IsActiveSelf(); }

    // A tap that landed in a slot's hole.
    void OnTapFocus(int slot, bool twice);

    Ref<Cover> _coverImage;
    UIFocusShaderType currentShaderType = UIFocusShaderType::NONE;

protected:
    void Awake() override;

private:
    struct Slot {
        Hole mask;
        Action onClickBackground;
        Action onClickFocus;
        Action onDoubleClickFocus;
        Tween fadeCircleImgTween;
    };

    void ResetView();
    void ChangeShader(UIFocusShaderType toShaderType);
    void SetMask(UIFocusType type, Vec2 center, Vec2 size);
    void CutHoles();
    void Darken(const UIFocus& focus);
    void Place(const UIFocus& focus);
    void Show(const UIFocus& focus);
    void ShowHand(const UIFocus& focus, Vec2 point);
    void OnClickBackground();
    Slot& SlotOf(UIFocusType type) { return slots.at(static_cast<int>(type)); }

    std::vector<Ref<Image>> imgFocus;
    Ref<Node> handImg;
    Ref<Skeleton> skeletonHand;
    Ref<Node> doubleClickRoot;
    Ref<Node> rootNode;
    Ref<Button> btnBackground;

    std::array<Slot, 2 * Cover::kHolesOfAKind> slots;
    // The mask written last, which carries the first focus over when a second one changes the shader.
    Hole lastMask;
    float coverImgDefaultAlpha = 0.22f;
    bool changedOldPosAndSize = false;
    Tween coverFade;
    Tween pendingPlacement;
};
