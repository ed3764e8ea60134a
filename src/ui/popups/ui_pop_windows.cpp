/*
 * Runs one window from its opening to its release: wiring the buttons, the pop and fade, the
 * sorting order and the callbacks. `PopupManager` calls `Init` and then `OnShow`, which needs the
 * stored arguments. Closing goes through `OnHide` or a tap to `OnHideAnimation`, which hands the
 * window back to the manager to be hidden or released. The map's buttons go away as a window shows
 * and return once no window is active.
 */
#include "ui/popups/ui_pop_windows.h"

#include "ui/audio/audio_manager.h"
#include "ui/popups/popup_manager.h"

COMPONENT_FIELDS(UIPopWindows, IsPersistent, m_PoolUI, m_FadeBlur, m_KeepsOrder);

namespace {

constexpr float kPopStartScale = 0.85f;
constexpr float kFadeSeconds = 0.5f;

void HideMapButtons() {
    if (UIPopWindows::hideMapButtons) UIPopWindows::hideMapButtons();
}

void ShowMapButtons() {
    if (UIPopWindows::showMapButtons) UIPopWindows::showMapButtons();
}

}  // namespace

void UIPopWindows::Awake() {
    uiCanvas = GetComponent<Canvas>();
    canvasGroup = root->GetComponent<CanvasGroup>();
}

void UIPopWindows::OnEnable() {
    if (btnClose) btnClose->onClick.Add(this, &UIPopWindows::OnClickBtnClose);
    if (btnOutSide) {
        btnOutSide->onClick.Add(this, &UIPopWindows::OnClickBtnOutSide);
        // Until the window has popped in, so that a double tap does not close what it just opened.
        btnOutSide->SetEnabled(false);
    }
    InitBtnEvents();
    UpdateUI();
}

void UIPopWindows::OnDisable() {
    RemoveBtnListeners();
}

void UIPopWindows::RemoveBtnListeners() {
    // Clears the listeners others added too; `OnEnable` adds the window's own again at its next
    // activation.
    if (btnOutSide) btnOutSide->onClick.Clear();
    if (btnClose) btnClose->onClick.Clear();
}

void UIPopWindows::Init(const std::string& name, const WindowArgs& record, Action onShow, Action onHide) {
    popupName = name;
    args = record;
    onShowCallBack = onShow;
    onHideCallBack = onHide;
}

void UIPopWindows::OnShow() {
    Show(args);
    SetActive(true);
    OnShowAnimation();
    if (uiCanvas && !IsDataChoice() && !m_KeepsOrder) {
        // Reads the counter without raising it, so the caller must have raised it to put this
        // window above the earlier ones.
        orderInLayer = PopupManager::popupOrderInLayer;
        uiCanvas->SetSorting(PopupManager::UI_LAYER, orderInLayer);
    }
}

// The choice between two saves can come up over anything, so it keeps its template's order and leaves the map alone.
bool UIPopWindows::IsDataChoice() const {
    return popupName == UIConstants::UIChooseData;
}

void UIPopWindows::OnShowAnimation() {
    OnFadeBlurShow();
    AudioManager::Instance()->PlaySoundOpenPopup();
    if (!IsDataChoice()) HideMapButtons();
    PlayPop();
}

void UIPopWindows::OnFadeBlurShow() {
    if (!btnOutSide) return;
    const Ref<Image> backdrop = btnOutSide->GetComponent<Image>();
    backdrop->SetAlpha(0);
    fade_.Kill();
    fade_ = Tween::Fade(backdrop, FadeBlur(), kFadeSeconds);
}

void UIPopWindows::PlayPop() {
    // Read before the window is shrunk, because the steps are shares of it. From a scale of 1 the
    // window starts at 0.85, reaches 1.01, dips to 0.995 and settles at 1 after 0.35 s. Only then
    // do the backdrop accept taps and the opener's `onShowCallBack` run.
    const Vec2 defaultScale = node().LocalScale();
    const auto scaleTo = [&](float share, float seconds) {
        return Tween::Scale(node(), defaultScale * share, seconds).SetEase(Ease::Linear);
    };
    node().SetLocalScale(kPopStartScale);
    pop_.Kill();
    pop_ = Tween::Sequence().Append(scaleTo(1.01f, 0.15f)).Append(scaleTo(0.995f, 0.1f)).Append(scaleTo(1, 0.1f));
    pop_.SetTarget(this).OnComplete(Bind([this] {
        if (btnOutSide) btnOutSide->SetEnabled(true);
        onShowCallBack();
    }));
}

void UIPopWindows::OnHide(Action onHideDone) {
    Hide();
    OnHideAnimation(onHideDone);
}

void UIPopWindows::OnClickBtnClose() {
    CloseByTap();
}

void UIPopWindows::OnClickBtnOutSide() {
    CloseByTap();
}

void UIPopWindows::CloseByTap() {
    Hide();
    OnHideAnimation();
    // A pooled window that its own hide callback opened again needs its buttons.
    if (!IsActiveSelf()) RemoveBtnListeners();
    HideAnimationSound();
}

void UIPopWindows::OnHideAnimation(Action onHideDone) {
    const Ref<PopupManager> popups = PopupManager::Instance();
    OnFadeBlurHide();
    // Closing comes before the callbacks, so they see the window as closed. The check for the map
    // buttons comes last: a callback that opens another window keeps them hidden.
    popups->ClosePopupWindows(popupName, this);
    onHideCallBack();
    onHideDone();
    if (popups->IsNoActivePopup()) ShowMapButtons();
}

void UIPopWindows::HideAnimationSound() {
    AudioManager::Instance()->PlaySoundClosePopup();
}

void UIPopWindows::HideAnimator() {
    if (anim) anim->SetTrigger("hide");
}

void UIPopWindows::Release() {
    // Set before anything else, so that `IsReleased` already answers true for whatever runs while
    // the window is switched off and destroyed.
    released_ = true;
    if (!IsAlive()) return;
    SetActive(false);
    Destroy(node());
}
