#include "social/invites/invite_manager.h"

#include "app/loading/scene_name.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "server/api/api_handler.h"
#include "server/login/data_login_utils.h"
#include "social/invites/invite_requests.h"
#include "ui/analytics/apps_flyer_manager.h"
#include "ui/i18n/i18n_manager.h"

namespace {

DataCommon& Common() {
    return *DataManager::GetDataModel().common;
}

}  // namespace

bool InviteManager::IsEnable() {
    return GameConfigManager::Instance()->tableGlobal->enableInvite == 1;
}

std::string InviteManager::GetMyShortLink() {
    return Common().GetString(SHORT_LINK_KEY);
}

std::string InviteManager::GetMyShortLinkMsg() {
    return I18nManager::GetTextI18n("invite_message", {{"LINK", GetMyShortLink()}});
}

std::string InviteManager::GetInvitedByRefCode() {
    return Common().GetString(INVITED_BY_KEY);
}

void InviteManager::NeedCreateAndSaveInviteLink() {
    if (!IsEnable()) return;
    const std::string refCode = DataLoginUtils::ReferralCode();
    if (refCode.empty()) return;
    if (const std::string link = GetMyShortLink(); !link.empty()) return SendAPISaveMyLink(refCode, link);
    const auto attribution = AppsFlyerManager::Instance();
    if (!attribution) return;
    attribution->NeedGenerateUserInviteLink([refCode](const std::string& link) {
        if (link.empty()) return;
        Common().SetString(SHORT_LINK_KEY, link);
        SendAPISaveMyLink(refCode, link);
    });
}

void InviteManager::SendAPISaveMyLink(const std::string& refCode, const std::string& shortLink) {
    if (!IsEnable()) return;
    APIHandler::SendPost(APIInviteSaveMyLink(refCode, shortLink));
}

void InviteManager::SetInvitedByRefCode(const std::string& refCode) {
    Common().SetString(INVITED_BY_KEY, refCode);
    Prefs::SetString(INVITED_BY_DEVICE_KEY, refCode);
}

void InviteManager::SendAPIInviteSetInviteMe() {
    if (!IsEnable() || GetInvitedByRefCode().empty()) return;
    APIHandler::SendPost(APIInviteSetLinkMe(GetInvitedByRefCode()));
}

void InviteManager::FetchInviteClaimData() {
    if (!IsEnable() || DataLoginUtils::SyncUserId() == 0) return;
    APIHandler::SendPost(APIInviteGetMyInvited(), [](const std::shared_ptr<APIResultBase>& result) {
        const auto invited = std::dynamic_pointer_cast<APIInviteGetMyInvitedResult>(result);
        if (invited && invited->IsSucessRequest()) listInvitedIds = invited->listInvitedIds;
    });
}

void InviteManager::FetchInviteMeData() {
    if (!IsEnable() || DataLoginUtils::SyncUserId() == 0 || DataLoginUtils::SyncLoginType() == LoginType::kFacebook)
        return;
    const std::string refCode = GetInvitedByRefCode();
    if (refCode.empty()) return;
    APIHandler::SendPost(APIInviteGetInviteMe(refCode), [](const std::shared_ptr<APIResultBase>& result) {
        const auto inviter = std::dynamic_pointer_cast<APIInviteGetInviteMeResult>(result);
        if (inviter && inviter->IsSucessRequest()) userInviteMe = inviter->userInviteMe;
    });
}

bool InviteManager::CanShowInviteNotice() {
    if (!userInviteMe || DataLoginUtils::SyncLoginType() == LoginType::kFacebook || DataLoginUtils::IsDisableLogIn())
        return false;
    if (!hasShowInviteNotice) return true;
    return countMapInviteNotice >= GameConfigManager::Instance()->tableGlobal->countMapShowInvite;
}

void InviteManager::SetShowInviteNotice() {
    hasShowInviteNotice = true;
    countMapInviteNotice = 0;
}

void InviteManager::IncreaseMapCount(const std::string& previousScene) {
    if (previousScene == SceneName::SCENE_BLANK) ++countMapInviteNotice;
}

bool InviteManager::CanShowInviteClaim() {
    return !listInvitedIds.empty();
}

void InviteManager::Reset() {
    userInviteMe = nullptr;
    listInvitedIds = {};
}
