/*
 * Cuts holes in a dark cover and points at what shows through them. A slot is the number of a
 * UIFocusType, and indexes the images, their fades and the callback maps alike. SetFocusOne clears
 * the view and goes on to AddOneFocus, which picks the shader, darkens the cover and runs Place,
 * at once or after a delay. Place stores the callbacks and has Show write the mask, the image and
 * the hand. The last centre and size written are remembered, so that ChangeShader can restore that
 * hole after clearing it.
 */
#include "ui/guide/ui_focus_helper.h"

#include "ui/audio/audio_manager.h"

namespace {

constexpr float kLargestMask = 500;
constexpr float kFadedInAlpha = 0.6f;
constexpr float kImageFadeSeconds = 2;
constexpr float kHandScale = 0.65f;
constexpr float kClickingHandDrop = -30;

// Relies on the enum listing the circles before the rectangles.
bool IsRect(UIFocusType type) {
    return type >= UIFocusType::Rect1;
}

// Picks the shader from the kinds of hole in use: a circle and then a rectangle gives Circle_Rect,
// two circles give ThreeCircle. Once a shader for several holes is set, further focuses keep it.
UIFocusShaderType ShaderAfterAdding(UIFocusShaderType current, UIFocusType added) {
    using Shader = UIFocusShaderType;
    switch (current) {
        case Shader::NONE:
            return IsRect(added) ? Shader::Rect : Shader::Circle;
        case Shader::Circle:
            return IsRect(added) ? Shader::Circle_Rect : Shader::ThreeCircle;
        case Shader::Rect:
            return IsRect(added) ? Shader::Full : Shader::ThreeCircle;
        default:
            return current;
    }
}

float ClampMaskSize(float size, const char* complaint) {
    if (size > kLargestMask) Log::Error(complaint + Strings::ToString(size));
    return std::min(size, kLargestMask);
}

const char* ShaderName(UIFocusShaderType type) {
    switch (type) {
        case UIFocusShaderType::Circle:
            return "UI/Mask_Circle";
        case UIFocusShaderType::Rect:
            return "UI/Mask_Rect";
        case UIFocusShaderType::Circle_Rect:
            return "UI/Mask_CircleRect";
        case UIFocusShaderType::TwoCircle:
            return "UI/Mask_TwoCircle";
        case UIFocusShaderType::ThreeCircle:
            return "UI/Mask_ThreeCircle";
        case UIFocusShaderType::Full:
            return "UI/Mask_Full";
        default:
            return "UI/Default";
    }
}

// The remainder gives the place within a kind: with three holes of a kind, Rect2 is 4 and becomes
// 1, as does Circle2.
int MaskIndex(UIFocusType type) {
    return static_cast<int>(type) % Cover::kHolesOfAKind;
}

// Every map has a key for each slot, so that the callbacks run in slot order.
void ClearByKey(std::map<int, Action>& callbacks) {
    for (int key = 0; key < static_cast<int>(callbacks.size()); ++key) callbacks[key] = nullptr;
}

void PlayButtonSound() {
    if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->PlaySoundBtn();
}

}  // namespace

COMPONENT_FIELDS(UIFocusHelper, imgFocus, handImg, skeletonHand, handAnimRoot, doubleClickRoot, rootNode, _coverImage,
                 btnBackground);

void UIFocusHelper::Awake() {
    Base::Awake();
    // Read before anything darkens the cover, since Darken and ResetAlphaCover go back to this
    // value.
    coverImgDefaultAlpha = _coverImage->Alpha();
    // Fills the keys from 0 without gaps, which ClearByKey counts on when ResetView runs below.
    for (int slot = 0; slot < static_cast<int>(imgFocus.size()); ++slot) {
        for (auto* callbacks : {&m_OnClickBackgroundCallbacks, &m_OnClickFocusCallbacks, &m_OnDoubleClickFocusCallbacks,
                                &m_OnclickSkipAllCallbacks}) {
            (*callbacks)[slot] = nullptr;
        }
    }
    // Set directly, because ChangeShader returns early while the type is still NONE.
    _material.SetShader(ShaderName(currentShaderType));
    rootNode->SetActive(false);
    ResetView();
    btnBackground->onClick.Add(this, &UIFocusHelper::OnClickBackground);
}

void UIFocusHelper::SetFocusOne(const UIFocus& focus) {
    // Back to NONE first, so that AddOneFocus chooses the shader as for a first focus instead of
    // combining it with the last one.
    ChangeShader(UIFocusShaderType::NONE);
    ResetView();
    AddOneFocus(focus);
}

void UIFocusHelper::AddOneFocus(const UIFocus& focus) {
    ++countFocusID;
    ChangeShader(ShaderAfterAdding(currentShaderType, focus.type));
    // With no size here and none remembered there is no hole to cut, so the plain shader takes
    // over.
    if (focus.size == Vec2() && currentShaderSize == Vec2()) ChangeShader(UIFocusShaderType::NONE);
    Darken(focus);
    // Must follow ChangeShader, which hides the root through ResetView when it switches to Full.
    rootNode->SetActive(true);
    // A move made during an earlier focus may have left this set, and Place would then skip
    // showing the new one.
    changedOldPosAndSize = false;
    pendingPlacement.Kill();

    // During the delay the cover is already dark, but this focus has no hole and no callbacks yet.
    // The focus is captured by copy, as the caller's may be gone by then. The button sound belongs
    // to the immediate path.
    if (focus.delayCircleTime != 0) {
        pendingPlacement =
            Tween::Delay(focus.delayCircleTime, Bind([this, focus] { Place(focus); })).SetRealTime().SetTarget(this);
        return;
    }
    Place(focus);
    PlayButtonSound();
}

// Shows the new place without touching the callback maps. The flag tells a Place that is still
// pending to store its callbacks but leave the position alone.
void UIFocusHelper::ChangeOldFocusPositionSize(UIFocusType type, Vec2 center, Vec2 size, bool isShowImage,
                                               UIFocusHandAnim handIndex, UIFocusHandDirection handDirection) {
    changedOldPosAndSize = true;
    Show({.type = type,
          .center = center,
          .size = size,
          .isShowImage = isShowImage,
          .handIndex = handIndex,
          .handDirection = handDirection});
}

void UIFocusHelper::ResetAlphaCover() {
    // A running fade would otherwise go on overwriting the alpha set here.
    coverFade.Kill();
    _coverImage->SetAlpha(coverImgDefaultAlpha);
}

// Sounds even when the slot has no callback for this kind of tap.
void UIFocusHelper::OnTapFocus(int slot, bool twice) {
    const auto& callbacks = twice ? m_OnDoubleClickFocusCallbacks : m_OnClickFocusCallbacks;
    const auto found = callbacks.find(slot);
    // Runs a copy, because the callback may call SetFocusOne or HideForcus, which empty the map
    // entry while it is still running.
    if (found != callbacks.end() && found->second) Action(found->second)();
    PlayButtonSound();
}

// Takes the holes from the active images, so the result follows the sizes given to Show and not
// the mask's 500 limit.
std::vector<Rect> UIFocusHelper::ShownHoles() const {
    std::vector<Rect> holes;
    if (!rootNode->IsActiveInTree()) return holes;
    for (const Ref<Image>& image : imgFocus) {
        if (image->IsActiveInTree()) holes.push_back(image->node().WorldRect());
    }
    return holes;
}

void UIFocusHelper::OnClickBackground() {
    // A callback may put up the next step, whose callbacks this tap must not reach.
    const std::map<int, Action> callbacks = m_OnClickBackgroundCallbacks;
    for (const auto& [slot, callback] : callbacks) {
        if (callback) callback();
        if (countFocusID == oldCountFocusID) m_OnClickBackgroundCallbacks[slot] = nullptr;
    }
}

// Drops a delayed placement too, so a hidden focus cannot come back later. The shader type, the
// cover's alpha and the remembered centre and size stay as they are.
void UIFocusHelper::ResetView() {
    pendingPlacement.Kill();
    rootNode->SetActive(false);
    handImg->SetActive(false);
    for (const Ref<Image>& image : imgFocus) image->SetActive(false);
    for (Tween& fade : fadeCircleImgTween) fade.Kill();
    for (int i = 0; i < Cover::kHolesOfAKind; ++i) {
        ResetViewCircle(i);
        ResetViewRect(i);
    }
    for (auto* callbacks : {&m_OnClickBackgroundCallbacks, &m_OnClickFocusCallbacks, &m_OnDoubleClickFocusCallbacks,
                            &m_OnclickSkipAllCallbacks}) {
        ClearByKey(*callbacks);
    }
}

// A search that finds no canvas is repeated on the next call, and Show then measures from
// rootNode.
Ref<Canvas> UIFocusHelper::FocusLayerFocusLayerCanvas() {
    if (!_focusLayerCanvas) _focusLayerCanvas = rootNode->GetComponentInParent<Canvas>();
    return _focusLayerCanvas;
}

void UIFocusHelper::SetCenterCircle(int index, Vec2 center) {
    _material.SetVector(FocusMaskMaterial::kCircleCenter, index, center);
    currentShaderCenter = center;
    _material.ApplyTo(*_coverImage);
}

void UIFocusHelper::SetCenterRect(int index, Vec2 center) {
    _material.SetVector(FocusMaskMaterial::kRectCenter, index, center);
    currentShaderCenter = center;
    _material.ApplyTo(*_coverImage);
}

// Each axis is cut on its own, so {620, 80} becomes {500, 80} with one error. The remembered size
// is the cut one.
void UIFocusHelper::SetSizeCircle(int index, Vec2 size) {
    currentShaderSize = {ClampMaskSize(size.x, "Set size dimX >500 : "),
                         ClampMaskSize(size.y, "Set size dimY >500 : ")};
    _material.SetFloat(FocusMaskMaterial::kCircleRadiusX, index, currentShaderSize.x);
    _material.SetFloat(FocusMaskMaterial::kCircleRadiusY, index, currentShaderSize.y);
    _material.ApplyTo(*_coverImage);
}

void UIFocusHelper::SetSizeRect(int index, Vec2 size) {
    currentShaderSize = {ClampMaskSize(size.x, "Set size size.x >500 : "),
                         ClampMaskSize(size.y, "Set size size.y >500 : ")};
    _material.SetFloat(FocusMaskMaterial::kRectHalfX, index, currentShaderSize.x);
    _material.SetFloat(FocusMaskMaterial::kRectHalfY, index, currentShaderSize.y);
    _material.ApplyTo(*_coverImage);
}

// Leaves the remembered centre and size alone, unlike the setters. ChangeShader needs them after
// clearing hole 0.
void UIFocusHelper::ResetViewCircle(int index) {
    _material.SetVector(FocusMaskMaterial::kCircleCenter, index, {});
    _material.SetFloat(FocusMaskMaterial::kCircleRadiusX, index, 0);
    _material.SetFloat(FocusMaskMaterial::kCircleRadiusY, index, 0);
    _material.ApplyTo(*_coverImage);
}

void UIFocusHelper::ResetViewRect(int index) {
    _material.SetVector(FocusMaskMaterial::kRectCenter, index, {});
    _material.SetFloat(FocusMaskMaterial::kRectHalfX, index, 0);
    _material.SetFloat(FocusMaskMaterial::kRectHalfY, index, 0);
    _material.ApplyTo(*_coverImage);
}

// Switches the shader and carries the last hole written into hole 0 of its kind. For example,
// Circle1 at (10, 20) with size (50, 50) is followed by Circle2: the shader becomes ThreeCircle,
// circle 0 is cleared and then gets (10, 20) and (50, 50) again, and Place later writes Circle2 to
// circle 1.
void UIFocusHelper::ChangeShader(UIFocusShaderType toShaderType) {
    using Shader = UIFocusShaderType;
    // An unchanged type keeps its holes, so a third circle under ThreeCircle leaves the first two
    // open.
    if (toShaderType == currentShaderType) return;
    const Shader from = std::exchange(currentShaderType, toShaderType);
    _material.SetShader(ShaderName(toShaderType));
    // Acts only if the shader being left is the given one, so at most one of the two calls for
    // Circle_Rect writes a hole.
    const auto carry = [&](Shader shader, auto set) {
        if (from != shader) return;
        const Vec2 center = currentShaderCenter;
        const Vec2 size = currentShaderSize;
        (this->*set.first)(0, center);
        (this->*set.second)(0, size);
    };
    const auto circle = std::pair(&UIFocusHelper::SetCenterCircle, &UIFocusHelper::SetSizeCircle);
    const auto rect = std::pair(&UIFocusHelper::SetCenterRect, &UIFocusHelper::SetSizeRect);

    switch (toShaderType) {
        case Shader::Circle:
            ResetViewCircle(0);
            break;
        case Shader::Rect:
            ResetViewRect(0);
            break;
        case Shader::Circle_Rect:
            ResetViewCircle(0);
            ResetViewRect(0);
            carry(Shader::Rect, rect);
            carry(Shader::Circle, circle);
            break;
        case Shader::TwoCircle:
        case Shader::ThreeCircle:
            ResetViewCircle(0);
            carry(Shader::Circle, circle);
            break;
        case Shader::Full:
            ResetView();
            break;
        default:
            break;
    }
    _material.ApplyTo(*_coverImage);
}

void UIFocusHelper::WriteMask(UIFocusType type, Vec2 center, Vec2 size) {
    const int index = MaskIndex(type);
    if (IsRect(type)) {
        SetCenterRect(index, center);
        SetSizeRect(index, size);
    } else {
        SetCenterCircle(index, center);
        SetSizeCircle(index, size);
    }
}

// Without a fade the cover gets blurAlpha, or its own alpha for -1. With fadeBgAnim it starts at 0
// and rises to blurAlpha, or to 0.6 for -1. With enableOverlay off it stays at 0 whatever
// blurAlpha says.
void UIFocusHelper::Darken(const UIFocus& focus) {
    const auto alphaOr = [&](float usual) { return focus.blurAlpha == -1 ? usual : focus.blurAlpha; };
    coverFade.Kill();
    _coverImage->SetAlpha(focus.enableOverlay && !focus.fadeBgAnim ? alphaOr(coverImgDefaultAlpha) : 0);
    if (focus.enableOverlay && focus.fadeBgAnim) {
        coverFade = Tween::Fade(_coverImage, alphaOr(kFadedInAlpha), coverImgDefaultAlpha).SetRealTime();
    }
}

void UIFocusHelper::Place(const UIFocus& focus) {
    const int slot = static_cast<int>(focus.type);
    m_OnClickBackgroundCallbacks[slot] = focus.OnClickBackgroundCallback;
    m_OnClickFocusCallbacks[slot] = focus.OnClickFocusCallback;
    m_OnDoubleClickFocusCallbacks[slot] = focus.OnDoubleClickFocusCallback;
    m_OnclickSkipAllCallbacks[slot] = focus.OnclickSkipAllCallback;
    // Reads and clears the flag in one step, so a move holds back one placement and not the next.
    if (!std::exchange(changedOldPosAndSize, false)) Show(focus);
    pendingPlacement = {};
}

// The centre goes from the world through the screen into the canvas's space, while the size is
// used as given, in canvas units.
void UIFocusHelper::Show(const UIFocus& focus) {
    const Ref<Canvas> canvas = FocusLayerFocusLayerCanvas();
    const Vec2 screen = UICamera().WorldToScreen(focus.center);
    const Vec2 point = UICamera().ScreenToLocal(canvas ? canvas->node() : *rootNode, screen);
    WriteMask(focus.type, point, focus.size);

    // Needs an image for each UIFocusType, in the enum's order; a shorter list makes at() throw.
    const Ref<Image> image = imgFocus.at(static_cast<int>(focus.type));
    image->node().SetLocalPosition(point);
    // The focus holds half sizes and the node takes full ones: {100, 40} makes an image of 200 by
    // 80.
    image->node().SetSize(focus.size * 2);
    Tween& fade = fadeCircleImgTween.at(static_cast<int>(focus.type));
    fade.Kill();
    image->SetAlpha(focus.isShowImage && !focus.fadeCircleImg ? 1 : 0);
    if (focus.isShowImage && focus.fadeCircleImg) fade = Tween::Fade(image, 1, kImageFadeSeconds).SetRealTime();
    // Active even at alpha 0, because ShownHoles skips inactive images.
    image->SetActive(true);

    // NONE leaves a hand from an earlier focus where it is; ResetView is what hides it.
    if (focus.handIndex != UIFocusHandAnim::NONE) ShowHand(focus, point);
}

void UIFocusHelper::ShowHand(const UIFocus& focus, Vec2 point) {
    using enum UIFocusHandDirection;
    const UIFocusHandDirection direction = focus.handDirection;
    const bool twice = focus.handIndex == UIFocusHandAnim::DOUBLE_CLICK;
    handImg->SetLocalPosition(point);
    if (handAnimRoot) handAnimRoot->SetActive(true);
    handImg->SetActive(true);
    // The hand is drawn for BOTTOM_RIGHT and mirrored for the rest: TOP_LEFT gets a scale of
    // (-0.65, -0.65). The drop of 30 applies to a single click from BOTTOM_RIGHT.
    if (direction >= BOTTOM_RIGHT && direction <= TOP_RIGHT) {
        const bool left = direction == BOTTOM_LEFT || direction == TOP_LEFT;
        const bool top = direction == TOP_LEFT || direction == TOP_RIGHT;
        skeletonHand->node().SetLocalScale({left ? -kHandScale : kHandScale, top ? -kHandScale : kHandScale});
        skeletonHand->node().SetLocalPosition({0, direction == BOTTOM_RIGHT && !twice ? kClickingHandDrop : 0});
    }
    doubleClickRoot->SetActive(twice);
    skeletonHand->animation = twice ? "double click" : "one click";
    skeletonHand->timeScale = 1;
    // Comes last, so that it starts from the animation and time scale just set.
    skeletonHand->Initialize(true);
}
