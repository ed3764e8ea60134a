/*
 * Draws the dark cover with its holes, pictures and pointing hand, and passes taps to the
 * callbacks of the step on show. Each focus type owns one slot with a mask, callbacks and a fade.
 * Adding a focus picks the shader, darkens the cover and places the focus at once or after a
 * delay; placing stores the callbacks and writes the mask, and CutHoles copies all masks to the
 * cover. The shader type and the last mask outlive a reset of the view, so a fresh start must also
 * set the shader to NONE.
 */
#include "app/guide/ui_focus_helper.h"

#include "ui/audio/audio_manager.h"

namespace {

// Limits the distance from centre to edge, so a hole is at most 1000 across.
constexpr float kLargestMask = 500;
constexpr float kFadedInAlpha = 0.6f;
constexpr float kImageFadeSeconds = 2;
constexpr float kHandScale = 0.65f;
constexpr float kClickingHandDrop = -30;

bool IsRect(UIFocusType type) {
    // Relies on the enum listing all circles before the rectangles.
    return type >= UIFocusType::Rect1;
}

UIFocusShaderType ShaderAfterAdding(UIFocusShaderType current, UIFocusType added) {
    using Shader = UIFocusShaderType;
    switch (current) {
        case Shader::NONE:
            return IsRect(added) ? Shader::Rect : Shader::Circle;
        case Shader::Circle:
            // A second circle goes straight to ThreeCircle. The third hole stays closed while its
            // mask has no size.
            return IsRect(added) ? Shader::Circle_Rect : Shader::ThreeCircle;
        case Shader::Rect:
            return IsRect(added) ? Shader::Full : Shader::ThreeCircle;
        default:
            return current;
    }
}

float ClampMaskSize(float size, std::string_view name) {
    if (size > kLargestMask) Log::Error(Format("Set size {} >500 : {}", name, size));
    // Each axis is cut on its own: 620 by 200 becomes 500 by 200, with an error in the log.
    return std::min(size, kLargestMask);
}

void PlayButtonSound() {
    if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->PlaySoundBtn();
}

}  // namespace

COMPONENT_FIELDS(UIFocusHelper, imgFocus, handImg, skeletonHand, doubleClickRoot, rootNode, _coverImage, btnBackground);

void UIFocusHelper::Awake() {
    Base::Awake();
    // Must be read before anything darkens or fades the cover, since it is the value that later
    // resets return to.
    coverImgDefaultAlpha = _coverImage->Alpha();
    ResetView();
    btnBackground->onClick.Add(this, &UIFocusHelper::OnClickBackground);
}

void UIFocusHelper::SetFocusOne(const UIFocus& focus) {
    // ResetView does not touch the shader type. Without this, a new circle after an old one would
    // count as the second and choose ThreeCircle.
    ChangeShader(UIFocusShaderType::NONE);
    ResetView();
    AddOneFocus(focus);
}

void UIFocusHelper::AddOneFocus(const UIFocus& focus) {
    // Comes before the new mask is written, because changing the shader rewrites the first slot of
    // a kind.
    ChangeShader(ShaderAfterAdding(currentShaderType, focus.type));
    // A focus without a size, when the last mask had none either, leaves the cover whole.
    if (focus.size == Vec2() && lastMask.halfSize == Vec2()) ChangeShader(UIFocusShaderType::NONE);
    Darken(focus);
    rootNode->SetActive(true);
    // Cleared so that only a move made from here on, while the placement waits, can take
    // precedence over it.
    changedOldPosAndSize = false;
    pendingPlacement.Kill();

    if (focus.delayCircleTime != 0) {
        // The focus is copied into the closure, as the caller's own may be gone by then. The cover
        // is already dark during the wait, but the new callbacks are not yet in the slot.
        pendingPlacement = Tween::Delay(focus.delayCircleTime, Bind([this, focus] { Place(focus); })).SetRealTime();
        return;
    }
    Place(focus);
    PlayButtonSound();
}

void UIFocusHelper::ChangeOldFocusPositionSize(UIFocusType type, Vec2 center, Vec2 size, bool isShowImage,
                                               UIFocusHandAnim handIndex, UIFocusHandDirection handDirection) {
    // Tells a placement that is still waiting to store its callbacks and skip its now outdated
    // position.
    changedOldPosAndSize = true;
    Show({.type = type,
          .center = center,
          .size = size,
          .isShowImage = isShowImage,
          .handIndex = handIndex,
          .handDirection = handDirection});
}

void UIFocusHelper::ResetAlphaCover() {
    // A running fade would go on overwriting the alpha set below.
    coverFade.Kill();
    _coverImage->SetAlpha(coverImgDefaultAlpha);
}

void UIFocusHelper::OnTapFocus(int slot, bool twice) {
    const Slot& tapped = slots.at(slot);
    (twice ? tapped.onDoubleClickFocus : tapped.onClickFocus)();
    PlayButtonSound();
}

void UIFocusHelper::OnClickBackground() {
    // A callback may put up the next step, whose callbacks this tap must not reach.
    for (const Slot& slot : std::array(slots)) slot.onClickBackground();
}

void UIFocusHelper::ResetView() {
    pendingPlacement.Kill();
    rootNode->SetActive(false);
    handImg->SetActive(false);
    for (const Ref<Image>& image : imgFocus) image->SetActive(false);
    // The slot is emptied first and the fade is killed on the old value, so no tween keeps
    // changing an image that is now hidden.
    for (Slot& slot : slots) std::exchange(slot, {}).fadeCircleImgTween.Kill();
    CutHoles();
}

void UIFocusHelper::ChangeShader(UIFocusShaderType toShaderType) {
    using Shader = UIFocusShaderType;
    if (toShaderType == currentShaderType) return;
    const Shader from = std::exchange(currentShaderType, toShaderType);
    // The last mask belongs to the first hole of a kind only if the old shader had that kind
    // alone. From Circle to Circle_Rect, Circle1 gets the last mask and Rect1 an empty one until
    // SetMask fills it.
    const auto carriedFrom = [&](Shader shader) { return from == shader ? lastMask : Hole(); };

    if (toShaderType == Shader::Full) return ResetView();
    if (toShaderType != Shader::NONE && toShaderType != Shader::Rect) {
        SlotOf(UIFocusType::Circle1).mask = carriedFrom(Shader::Circle);
    }
    if (toShaderType == Shader::Rect || toShaderType == Shader::Circle_Rect) {
        SlotOf(UIFocusType::Rect1).mask = carriedFrom(Shader::Rect);
    }
    CutHoles();
}

void UIFocusHelper::SetMask(UIFocusType type, Vec2 center, Vec2 size) {
    lastMask.center = center;
    lastMask.halfSize = {ClampMaskSize(size.x, IsRect(type) ? "size.x" : "dimX"),
                         ClampMaskSize(size.y, IsRect(type) ? "size.y" : "dimY")};
    SlotOf(type).mask = lastMask;
    CutHoles();
}

void UIFocusHelper::CutHoles() {
    // The slots keep their masks under NONE; only the cover's holes close.
    if (currentShaderType == UIFocusShaderType::NONE) return _coverImage->CloseHoles();
    for (int i = 0; i < Cover::kHolesOfAKind; ++i) {
        // Follows the order of UIFocusType: circles fill the first half of the slots, rectangles
        // the second.
        _coverImage->circles[i] = slots[i].mask;
        _coverImage->rects[i] = slots[Cover::kHolesOfAKind + i].mask;
    }
}

void UIFocusHelper::Darken(const UIFocus& focus) {
    // Only exactly -1 means the usual darkness; 0 is a real value and leaves the cover clear.
    const auto alphaOr = [&](float usual) { return focus.blurAlpha == -1 ? usual : focus.blurAlpha; };
    coverFade.Kill();
    _coverImage->SetAlpha(focus.enableOverlay && !focus.fadeBgAnim ? alphaOr(coverImgDefaultAlpha) : 0);
    if (focus.enableOverlay && focus.fadeBgAnim) {
        coverFade = Tween::Fade(_coverImage, alphaOr(kFadedInAlpha), coverImgDefaultAlpha).SetRealTime();
    }
}

void UIFocusHelper::Place(const UIFocus& focus) {
    Slot& slot = SlotOf(focus.type);
    slot.onClickBackground = focus.OnClickBackgroundCallback;
    slot.onClickFocus = focus.OnClickFocusCallback;
    slot.onDoubleClickFocus = focus.OnDoubleClickFocusCallback;
    // The callbacks above are stored either way. If the focus was moved during the delay, showing
    // it here would put it back.
    if (!std::exchange(changedOldPosAndSize, false)) Show(focus);
}

void UIFocusHelper::Show(const UIFocus& focus) {
    const Vec2 point = rootNode->WorldToLocal(focus.center);
    SetMask(focus.type, point, focus.size);

    const Ref<Image> image = imgFocus.at(static_cast<int>(focus.type));
    image->node().SetLocalPosition(point);
    // The size runs from centre to edge, so it is doubled: 120 by 80 gives an image of 240 by 160.
    image->node().SetSize(focus.size * 2);
    Tween& fade = SlotOf(focus.type).fadeCircleImgTween;
    fade.Kill();
    // An unwanted picture is made transparent while its node stays active.
    image->SetAlpha(focus.isShowImage && !focus.fadeCircleImg ? 1 : 0);
    if (focus.isShowImage && focus.fadeCircleImg) fade = Tween::Fade(image, 1, kImageFadeSeconds).SetRealTime();
    image->SetActive(true);

    // NONE leaves a hand that is already up where it is; ResetView is what hides it.
    if (focus.handIndex != UIFocusHandAnim::NONE) ShowHand(focus, point);
}

void UIFocusHelper::ShowHand(const UIFocus& focus, Vec2 point) {
    using enum UIFocusHandDirection;
    const UIFocusHandDirection direction = focus.handDirection;
    const bool twice = focus.handIndex == UIFocusHandAnim::DOUBLE_CLICK;
    handImg->SetLocalPosition(point);
    handImg->SetActive(true);
    // Relies on the four corners standing together in the enum. Another direction keeps the scale
    // and offset from the last use.
    if (direction >= BOTTOM_RIGHT && direction <= TOP_RIGHT) {
        const bool left = direction == BOTTOM_LEFT || direction == TOP_LEFT;
        const bool top = direction == TOP_LEFT || direction == TOP_RIGHT;
        // A negative scale mirrors the one drawing for each corner: TOP_LEFT gives -0.65 on both
        // axes, BOTTOM_RIGHT 0.65 on both.
        skeletonHand->node().SetLocalScale({left ? -kHandScale : kHandScale, top ? -kHandScale : kHandScale});
        skeletonHand->node().SetLocalPosition({0, direction == BOTTOM_RIGHT && !twice ? kClickingHandDrop : 0});
    }
    doubleClickRoot->SetActive(twice);
    skeletonHand->animation = twice ? "double click" : "one click";
    skeletonHand->timeScale = 1;
    skeletonHand->Initialize(true);
}
