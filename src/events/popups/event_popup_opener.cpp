/*
 * Asks the popup manager for a popup's window and fills it through a callback, which runs Init on
 * the controller first and onOpened after it. OpenByTap adds the connection check and the
 * analytics event around the same path.
 */
#include "events/popups/event_popup_opener.h"

#include "data/rules/game_utils.h"
#include "events/popups/event_popup_controller.h"
#include "events/popups/event_popup_utils.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"

namespace EventPopupOpener {

void Open(const std::shared_ptr<EventPopupData>& popup, POPUP_SHOW_TYPE showType,
          const Callback<Ref<EventPopupController>>& onOpened) {
    if (!popup) return;
    // The popup is captured as a shared pointer, so it stays alive until the window is there. A
    // window without an EventPopupController is left unfilled, and onOpened is not called.
    const auto fill = [popup, showType, onOpened](Ref<UIPopWindows> window) {
        const Ref<EventPopupController> controller = window.As<EventPopupController>();
        if (!controller) return;
        controller->Init(popup, showType);
        if (onOpened) onOpened(controller);
    };
    const std::string path = EventPopupUtils::WindowPath(*popup);
    PopupManager::Instance()->OpenPopupWindows(path, fill, {}, {}, {}, Format("_{}", popup->id),
                                               EventPopupUtils::OwnBundleOf(*popup, path));
}

void OpenByTap(const std::shared_ptr<EventPopupData>& popup) {
    if (!popup) return;
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    Open(popup, POPUP_SHOW_TYPE::CLICK_OPEN);
    GameAnalyticManager::TrackEvent("evt_popup_show", Json({{"event_id", popup->id}}));
}

}  // namespace EventPopupOpener
