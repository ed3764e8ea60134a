/*
 * Passes the loading indicator and the social window on to PopupManager, and keeps no state of its
 * own.
 */
#include "ui/facade/ui_utils.h"
#include "ui/popups/loading_params.h"
#include "ui/popups/popup_manager.h"

void UIUtils::ShowLoadIndicator(float time, Action onHidecallBack, Vec2 worldPosition, Action onShowCallBack,
                                bool hideCanvas, const std::string& suffix, bool enableTapClosed) {
    // hideCanvas goes on only as the hideMapBtn setting, and the suffix goes to both the show and
    // the hide call.
    PopupManager::Instance()->CreateLoadingTime(time, onHidecallBack, worldPosition, onShowCallBack,
                                                {.hideMapBtn = hideCanvas}, suffix, enableTapClosed);
}

void UIUtils::HideLoadIndicator(const std::string& suffix) {
    PopupManager::Instance()->HideLoadingTime(suffix);
}

void UIUtils::OpenSocialPopup() {
    PopupManager::Open(UIConstants::UISocial);
}
