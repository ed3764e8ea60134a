/*
 * Opens the social window; a bare tab is first wrapped in a SocialTabData.
 */
#include "social/teams/social_tab_data.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"

void UIUtils::OpenSocial(SOCIAL_TAB tab) {
    OpenSocial(SocialTabData{.tab = tab});
}

void UIUtils::OpenSocial(const SocialTabData& data) {
    PopupManager::Open(UIConstants::UISocial, data);
}
