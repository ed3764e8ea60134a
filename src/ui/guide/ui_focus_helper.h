#pragma once

#include "engine/engine.h"
#include "engine/render/cover.h"
#include "foundation/singletons/singleton_persistent.h"
#include "ui/guide/focus_mask_material.h"
#include "ui/guide/ui_focus_hand_direction.h"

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
    // Kept with the others, though no tap runs it.
    Action OnclickSkipAllCallback;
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
    // Where the holes that show lie, in the world.
    std::vector<Rect> ShownHoles() const;

    // A tap that landed in a slot's hole.
    void OnTapFocus(int slot, bool twice);

    // The overlay's canvas, found once among its parents, and the camera that draws it.
    Ref<Canvas> FocusLayerFocusLayerCanvas();
    static Camera UICamera() { return {}; }

    // The mask's holes, in the overlay canvas's units. Sizes over 500 are cut down, with an error.
    void SetCenterCircle(int index, Vec2 center);
    void SetCenterRect(int index, Vec2 center);
    void SetSizeCircle(int index, Vec2 size);
    void SetSizeRect(int index, Vec2 size);
    void ResetViewCircle(int index);
    void ResetViewRect(int index);

    Ref<Cover> _coverImage;
    UIFocusShaderType currentShaderType = UIFocusShaderType::NONE;
    // Written last to any mask, which carries the first focus over when a second one changes the shader.
    Vec2 currentShaderCenter;
    Vec2 currentShaderSize;
    int countFocusID = 0;
    int oldCountFocusID = 0;

protected:
    void Awake() override;

private:
    void ResetView();
    void ChangeShader(UIFocusShaderType toShaderType);
    void WriteMask(UIFocusType type, Vec2 center, Vec2 size);
    void Darken(const UIFocus& focus);
    void Place(const UIFocus& focus);
    void Show(const UIFocus& focus);
    void ShowHand(const UIFocus& focus, Vec2 point);
    void OnClickBackground();

    std::vector<Ref<Image>> imgFocus;
    Ref<Node> handImg;
    Ref<Skeleton> skeletonHand;
    Ref<Node> handAnimRoot;
    Ref<Node> doubleClickRoot;
    Ref<Node> rootNode;
    Ref<Button> btnBackground;

    FocusMaskMaterial _material;
    Ref<Canvas> _focusLayerCanvas;
    // By slot.
    std::map<int, Action> m_OnClickBackgroundCallbacks;
    std::map<int, Action> m_OnClickFocusCallbacks;
    std::map<int, Action> m_OnDoubleClickFocusCallbacks;
    std::map<int, Action> m_OnclickSkipAllCallbacks;
    std::array<Tween, 2 * Cover::kHolesOfAKind> fadeCircleImgTween;
    float coverImgDefaultAlpha = 0.22f;
    bool changedOldPosAndSize = false;
    Tween coverFade;
    Tween pendingPlacement;
};
