/*
 * Runs a timed wait over the game: OnLoading shows the icon and starts a real-time countdown,
 * whose end runs the caller's callback, hides the icon and closes the window. Showing and hiding
 * also take the map's buttons down and bring them back.
 */
#include "app/loading/loading_time.h"

#include "app/map/world_map_ui_controller.h"
#include "ui/audio/audio_manager.h"
#include "ui/popups/popup_manager.h"

COMPONENT_FIELDS(LoadingTime, iconLoading);

// A window opened without LoadingParams hides the buttons.
bool LoadingTime::HidesMapButtons() const {
    const LoadingParams* params = FindArgs<LoadingParams>();
    return !params || params->hideMapBtn;
}

void LoadingTime::OnLoading(float timeLoad, Action onLoadingComplete, Vec3 worldPosition) {
    iconLoading->SetFillAmount(0);
    iconLoading->node().SetActive(true);
    // The z counts in this test but is not used for the position.
    if (worldPosition.x != 0 || worldPosition.y != 0 || worldPosition.z != 0) {
        iconLoading->node().SetPosition({worldPosition.x, worldPosition.y});
    }
    // A second call restarts the countdown, or else the earlier one would close the window too
    // soon.
    _tween.Kill();
    _tween = Tween::Delay(timeLoad, Bind([this, onLoadingComplete] {
                              if (onLoadingComplete) onLoadingComplete();
                              HideAnimation();
                              OnClickBtnClose();
                          }))
                 .SetRealTime();
}

void LoadingTime::OnShowAnimation() {
    OnFadeBlurShow();
    AudioManager::Instance()->PlaySoundOpenPopup();
    if (btnOutSide) btnOutSide->SetEnabled(true);
    const Ref<WorldMapUIController> mapButtons = WorldMapUIController::Instance();
    if (mapButtons && !mapButtons->IsHideCanvas && HidesMapButtons()) mapButtons->HideCanvas();
    if (onShowCallBack) onShowCallBack();
}

void LoadingTime::HideAnimation() {
    const Ref<WorldMapUIController> mapButtons = WorldMapUIController::Instance();
    // This window is still active while it hides, so it must not count as another open one.
    const bool othersOpen = AnyOf(PopupManager::Instance()->uiPopupPool, [this](const auto& entry) {
        return entry.second && entry.second.Get() != this && entry.second->IsActiveSelf();
    });
    if (!othersOpen && mapButtons && HidesMapButtons()) mapButtons->ShowCanvas();
    iconLoading->node().SetActive(false);
    _tween.Kill();
}

void LoadingTime::OnClickBtnOutSide() {
    if (!enableClickClosed) return;
    // Cleared before the base handles the tap, so that the base finds no hide callback to run.
    onHideCallBack = nullptr;
    Base::OnClickBtnOutSide();
}

void LoadingTime::Release() {
    _tween.Kill();
    Base::Release();
}

void LoadingTime::OnDestroy() {
    _tween.Kill();
    Base::OnDestroy();
}
