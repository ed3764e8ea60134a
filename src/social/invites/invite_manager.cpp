/*
 * Keeps the invite link, the inviter's code and the claims of invite and referral rewards, partly
 * in the save, partly in device Prefs and partly in static fields filled by server replies. A
 * claim is noted in Prefs before it is sent, and the Pay methods run on the server's yes: they
 * require the note, drop it, skip what the save marks as paid, and save the rewards.
 * ResumeNotedClaims sends a claim again when its note is still there. The Fetch methods fill
 * listInvitedIds and userInviteMe, which the CanShow methods read and Reset clears.
 */
#include "social/invites/invite_manager.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/rules/game_utils.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "data/save/data_utils.h"
#include "engine/core/lists.h"
#include "foundation/scenes/scene_name.h"
#include "server/api/api_handler.h"
#include "server/login/data_login_utils.h"
#include "social/invites/invite_requests.h"
#include "ui/analytics/apps_flyer_manager.h"
#include "ui/i18n/i18n_manager.h"

namespace {

DataCommon& Common() {
    return *DataManager::GetDataModel().common;
}

const Json kInviteAnalytics = {{"change_type", "INVITE_CLAIM"}, {"location", "MAP"}};
const Json kReferralAnalytics = {{"change_type", "REFERRAL"}, {"location", "MAP"}};

// Reads the ids already paid from the save. A missing entry gives an empty list, and text that
// does not parse is logged and gives an empty list too.
std::vector<int> PaidInvitees() {
    const std::string stored = Common().GetString(InviteManager::INVITE_PAID_KEY);
    if (stored.empty()) return {};
    try {
        return ParseJson<std::vector<int>>(stored);
    } catch (const std::exception& error) {
        DataUtils::LogException("InviteManager.paid", error);
        return {};
    }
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

// A stored link is sent to the server at every call; otherwise one is generated and stored first.
// An empty result is not stored, so the next call tries again.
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

// Written twice: GetInvitedByRefCode reads the copy in the save, and the other stays in the
// device's Prefs.
void InviteManager::SetInvitedByRefCode(const std::string& refCode) {
    Common().SetString(INVITED_BY_KEY, refCode);
    Prefs::SetString(INVITED_BY_DEVICE_KEY, refCode);
}

void InviteManager::SendAPIInviteSetInviteMe() {
    if (!IsEnable() || GetInvitedByRefCode().empty()) return;
    APIHandler::SendPost(APIInviteSetLinkMe(GetInvitedByRefCode()));
}

void InviteManager::NoteInviteClaim(const std::string& listInvited) {
    Prefs::SetString(INVITE_CLAIM_NOTE_KEY, listInvited);
}

void InviteManager::NoteReferralClaim(const std::string& code) {
    Prefs::SetString(REFERRAL_CLAIM_NOTE_KEY, code);
}

void InviteManager::DropInviteClaim() {
    Prefs::DeleteKey(INVITE_CLAIM_NOTE_KEY);
}

void InviteManager::DropReferralClaim() {
    Prefs::DeleteKey(REFERRAL_CLAIM_NOTE_KEY);
}

// Pays rewardInvite once for each friend not yet paid. With paid ids {4}, granted {4, 7, 9} and a
// reward of 50, fresh is 2 and the item pays 100. An id repeated within granted counts once,
// because it joins paid as soon as it is seen.
GameRewards InviteManager::PayInviteClaim(const std::vector<int>& granted) {
    GameRewards rewards;
    if (granted.empty() || Prefs::GetString(INVITE_CLAIM_NOTE_KEY).empty()) return rewards;
    std::vector<int> paid = PaidInvitees();
    int fresh = 0;
    for (const int id : granted) {
        if (Contains(paid, id)) continue;
        paid.push_back(id);
        ++fresh;
    }
    // Dropped before the check on fresh, so a repeated answer that pays nothing still ends the
    // claim.
    DropInviteClaim();
    if (fresh == 0) return rewards;
    // The item is a copy, so the multiplication leaves the shared config as it is.
    for (GameRewardItem item : GameConfigManager::Instance()->tableGlobal->rewardInvite.config) {
        item.quantity *= fresh;
        rewards.config.push_back(item);
    }
    Json stored = Json::MakeArray();
    for (const int id : paid) stored.Append(id);
    Common().SetString(INVITE_PAID_KEY, stored.Write());
    GameUtils::SaveGameRewards(rewards, false, kInviteAnalytics, CURRENCY_CHANGE_TYPE::EARNED);
    return rewards;
}

GameRewards InviteManager::PayReferralClaim(const std::vector<GameRewardItem>& items) {
    if (Prefs::GetString(REFERRAL_CLAIM_NOTE_KEY).empty()) return {};
    DropReferralClaim();
    // One code an account: a yes after the first is the same claim again.
    if (Common().GetInt(REFERRAL_PAID_KEY) == 1) return {};
    const GameRewards rewards{items};
    // Marked even when the list is empty, so a code without rewards also uses up the account's one
    // claim.
    Common().SetInt(REFERRAL_PAID_KEY, 1);
    GameUtils::SaveGameRewards(rewards, true, kReferralAnalytics, CURRENCY_CHANGE_TYPE::EARNED);
    return rewards;
}

void InviteManager::ResumeNotedClaims() {
    // A refusal ends a noted claim; a request that never hears back leaves it for the next start.
    if (const std::string invited = Prefs::GetString(INVITE_CLAIM_NOTE_KEY); !invited.empty()) {
        APIHandler::SendPost(APIInviteClaimReward(invited), [](const std::shared_ptr<APIResultBase>& result) {
            const auto claim = std::dynamic_pointer_cast<APIInviteClaimRewardResult>(result);
            // No reply, or one of another type, keeps the note for the next start.
            if (!claim) return;
            if (!claim->IsSucessRequest() || claim->listInvitedIds.empty()) return DropInviteClaim();
            PayInviteClaim(claim->listInvitedIds);
            // Clears listInvitedIds, so CanShowInviteClaim no longer offers the friends just paid.
            Reset();
        });
    }
    if (const std::string code = Prefs::GetString(REFERRAL_CLAIM_NOTE_KEY); !code.empty()) {
        APIHandler::SendPost(APIReferalClaim(code), [](const std::shared_ptr<APIResultBase>& result) {
            if (!result) return;
            const auto claim = std::dynamic_pointer_cast<APIReferalClaimResult>(result);
            // A yes without a reward list ends the claim as a refusal does; a yes with an empty
            // list goes on to PayReferralClaim.
            if (!result->IsSucessRequest() || !claim || !claim->hasRewardList) return DropReferralClaim();
            PayReferralClaim(claim->gameRewardItems);
        });
    }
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

// Needs a fetched inviter, a login other than Facebook, and login not disabled. The first notice
// may show at once; later ones wait for the count. With countMapShowInvite at 3, counts 0 to 2 say
// no and 3 says yes, until SetShowInviteNotice puts the count back to 0.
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

// hasShowInviteNotice and countMapInviteNotice stay, so the pacing of notices carries on after a
// claim.
void InviteManager::Reset() {
    userInviteMe = nullptr;
    listInvitedIds = {};
}
