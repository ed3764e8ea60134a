/*
 * Opens the team window from the map and keeps the button's dot in step with unread chat. While
 * the component is enabled it listens to three chat events, and each of them ends in the same
 * recomputation of the dot. A tap passes the checks for network, unlock and loaded team data
 * before it reaches the window.
 */
#include "social/teams/btn_social_controller.h"

#include "data/rules/game_utils.h"
#include "foundation/events/event_manager.h"
#include "social/teams/social_helper.h"
#include "social/teams/social_manager.h"
#include "social/teams/social_tab_data.h"
#include "ui/facade/ui_utils.h"
#include "ui/map_view/map_view.h"
#include "ui/popups/popup_manager.h"

COMPONENT_FIELDS(BtnSocialController, btnSocial, redDot);

void BtnSocialController::Start() {
    if (!btnSocial) btnSocial = GetComponent<Button>();
    if (btnSocial) btnSocial->onClick.Add(this, [this] { OnClickBtnSocial(false, false); });
    if (redDot) redDot->SetActive(false);
    UpdateRedDot();
}

void BtnSocialController::OnEnable() {
    EventManager::onChatUpdateRedDot.Add(this, &BtnSocialController::UpdateRedDot);
    EventManager::onNewMsgRecieveEvent.Add(this, [this](const std::shared_ptr<MessageData>&) { UpdateRedDot(); });
    EventManager::onGetChatCurrentMsgEvent.Add(
        this, [this](const std::vector<std::shared_ptr<MessageData>>&) { UpdateRedDot(); });
}

void BtnSocialController::OnDisable() {
    // Removal goes by owner, so the lambdas added in OnEnable need no stored handle.
    EventManager::onChatUpdateRedDot.RemoveAll(this);
    EventManager::onNewMsgRecieveEvent.RemoveAll(this);
    EventManager::onGetChatCurrentMsgEvent.RemoveAll(this);
}

void BtnSocialController::UpdateRedDot() {
    if (!redDot) return;
    const Ref<PopupManager> popups = PopupManager::Instance();
    const bool popupOpen = popups && popups->IsActivePopup(UIConstants::UISocial);
    // A missing popup manager counts as a closed window, so the dot can still light up then.
    redDot->SetActive(SocialManager::IsUnlockSocial() && !popupOpen && SocialHelper::HasNewMessage());
}

void BtnSocialController::SetActiveBtn(bool active) {
    SetActive(active);
}

void BtnSocialController::OnClickBtnSocial(bool isShowPopupList, bool openFromDailyQuest) {
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    if (!SocialManager::IsUnlockSocial()) {
        PopupManager::Open(UIConstants::UISocialUnlock);
        return;
    }
    const Ref<SocialManager> social = SocialManager::Instance();
    if (!social->fetchDataSucess) return UIUtils::UnexpectErrorNotice();
    // This route picks the tab itself and ignores isShowPopupList.
    if (openFromDailyQuest) {
        UIUtils::OpenSocial(social->IsJoinTeam() ? SOCIAL_TAB::CHAT : SOCIAL_TAB::JOIN_TEAM);
    } else {
        const Action next = isShowPopupList ? Action([] {
            if (const Ref<MapView> map = MapView::Instance()) map->CanAutoPopLists();
        })
                                            : Action();
        PopupManager::Open(UIConstants::UISocial, {}, next);
    }
    // Both opening routes come through here, while the early returns above do not, so a refused
    // tap leaves the messages unread.
    SocialHelper::ResetChatNewMessage();
    if (redDot) redDot->SetActive(false);
}
