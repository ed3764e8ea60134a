// The windows of invitations and referral codes.

#include "content/bundles/resource_manager.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/rules/game_utils.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/notification_center.h"
#include "platform/social_network.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "server/api/api_handler.h"
#include "server/login/api_login_result.h"
#include "server/login/data_login_utils.h"
#include "server/login_windows/ui_recoment_login.h"
#include "settings/ui_setting.h"
#include "social/invites/invite_claim_controller.h"
#include "social/invites/invite_friend_controller.h"
#include "social/invites/invite_manager.h"
#include "social/invites/invite_notice_controller.h"
#include "social/invites/invite_requests.h"
#include "social/invites/referal_controller.h"
#include "social/teams/social_manager.h"
#include "social/teams/social_resouces.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "ui/reward_popup/reward_item.h"
#include "ui/share/native_share_utils.h"
#include "ui/tips/tip_text.h"
#include "ui/top_bar/ui_topbar_manager.h"

COMPONENT_FIELDS(InviteNoticeController, imgAvatar, btnConnect, inviteItem);
COMPONENT_FIELDS(InviteClaimItem, imgAvatar, txtName, loadIndicator);
COMPONENT_FIELDS(InviteClaimController, inviteClaimItem, btnCollect, txtMsg, scrollRect);
COMPONENT_FIELDS(InviteFriendController, btnMessager, btnInvite, rewardsRoot, rewardItem);
COMPONENT_FIELDS(ReferalController, btnClaim, inputReferal);

namespace {

constexpr const char* kErrorTerm = "Social/UNEXPECTED_ERROR_MSG";

// Shows a short tip above the button. The anchor is dereferenced at once, so callers check that
// their window still exists first.
void Tip(Ref<Button> anchor, const std::string& term) {
    TipText::Create(&anchor->node(), TipDirection::Up, term, {.timeFly = 1});
}

const TableGlobal& Global() {
    return *GameConfigManager::Instance()->tableGlobal;
}

}  // namespace

// --- The one who invited ---

void InviteNoticeController::Start() {
    btnConnect->onClick.Add(this, &InviteNoticeController::OnClickBtnConnect);
    EventManager::onAfterLoginEvent.Add(this, &InviteNoticeController::OnLoginEvent);
}

void InviteNoticeController::Init(const std::shared_ptr<MemberData>& userInviteMe) {
    // Runs before the null check, so opening the window counts as a shown notice even without an
    // inviter, and the map count starts again from 0.
    InviteManager::SetShowInviteNotice();
    data = userInviteMe;
    if (!userInviteMe) return;
    inviteItem->loadIndicator->SetActive(true);
    // The picture may arrive after the window is gone. The callback therefore holds the two refs
    // instead of this, and tests each before use.
    const Ref<Image> avatar = imgAvatar;
    const Ref<Node> indicator = inviteItem->loadIndicator;
    SocialResouces::GetMemberAvatar(*userInviteMe, [avatar, indicator](Sprite sprite) {
        if (indicator) indicator->SetActive(false);
        if (avatar) avatar->sprite = sprite;
    });
    inviteItem->txtName->SetText(userInviteMe->name);
    GameAnalyticManager::TrackEvent("invite_notice_show",
                                    {{"ref_code", DataLoginUtils::ReferralCode()}, {"invited_by", userInviteMe->id}});
}

// Opens the login window on top and leaves this one open; OnLoginEvent closes it once a sign-in
// has gone through.
void InviteNoticeController::OnClickBtnConnect() {
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    PopupManager::Instance()->OpenPopupWindows(UIConstants::UIRecomentLogin, [](Ref<UIPopWindows> window) {
        if (const auto login = window.As<UIRecomentLogin>()) login->SetHideWhenClickBtn();
    });
}

void InviteNoticeController::OnLoginEvent(const std::shared_ptr<APIResultBase>& result, bool loginCloud) {
    const auto login = std::dynamic_pointer_cast<APILoginResult>(result);
    // Closes only for a successful cloud login whose firstLoginCloud is 0. A failed login or any
    // other kind leaves the notice up, so the player can try again.
    if (login && login->IsSucessRequest() && loginCloud && login->firstLoginCloud == 0) OnClickBtnClose();
}

// --- The friends who joined ---

void InviteClaimItem::Init(int id) {
    // Kept as the key by which UpdateInviteClaimItem finds this row's member once the data is
    // loaded.
    userId = id;
    txtName->SetText("Loading...");
}

// Needs a non-null member. It may run more than once for a row, because each MEMBER_DATA_LOAD
// passes over all rows; the indicator then shows again until the picture is back.
void InviteClaimItem::SetData(const std::shared_ptr<MemberData>& member) {
    data = member;
    loadIndicator->SetActive(true);
    txtName->SetText(member->name);
    const Ref<Image> avatar = imgAvatar;
    const Ref<Node> indicator = loadIndicator;
    SocialResouces::GetMemberAvatar(*member, [avatar, indicator](Sprite sprite) {
        if (!avatar) return;
        avatar->sprite = sprite;
        if (indicator) indicator->SetActive(false);
    });
}

void InviteClaimController::Start() {
    btnCollect->onClick.Add(this, &InviteClaimController::OnClickBtnClaim);
    // Completes what Init began: members missing from the cache are requested there, and this
    // event fills their rows when they come.
    NotificationCenter::DefaultCenter()->AddObserver(this, NotificationCenterEvent::MEMBER_DATA_LOAD,
                                                     [this] { UpdateInviteClaimItem(); });
}

// Builds one row per friend. With ids {5, 8} and only 5 in the cache, row 5 is filled at once, row
// 8 keeps its loading text, and 8 alone is requested. Rows are added to those already there, so
// call it once per window. An empty list changes nothing.
void InviteClaimController::Init(const std::vector<int>& userIds) {
    if (userIds.empty()) return;
    listInvitedIds = userIds;
    // The template stays hidden and only its copies are switched on.
    inviteClaimItem->SetActive(false);
    std::vector<int> missing;
    const auto& cache = SocialManager::dictMemberDatas();
    for (const int id : userIds) {
        const Ref<Node> copy = Instantiate(inviteClaimItem, scrollRect->content);
        UIUtils::Reset(copy);
        copy->SetActive(true);
        const Ref<InviteClaimItem> row = copy->GetComponent<InviteClaimItem>();
        row->Init(id);
        inviteClaimItems.push_back(row);
        const auto member = cache.find(id);
        if (member != cache.end() && member->second) {
            row->SetData(member->second);
        } else {
            missing.push_back(id);
        }
    }
    // One request for all missing members, sent after the loop so that every row already exists
    // when the data arrives.
    if (!missing.empty()) SocialManager::GetMemberDataList(missing);
    scrollRect->SetHorizontalPosition(0);
    UpdateMsgText();
}

void InviteClaimController::UpdateInviteClaimItem() {
    const auto& cache = SocialManager::dictMemberDatas();
    for (const Ref<InviteClaimItem>& row : inviteClaimItems) {
        const auto member = cache.find(row->userId);
        // Members still missing from the cache keep their loading text until a later event.
        if (member != cache.end() && member->second) row->SetData(member->second);
    }
    UpdateMsgText();
}

// Picks the message by the number of rows: two or more get the plural text, a single friend with
// data is named, and a single friend still loading gets a text without a name.
// UpdateInviteClaimItem calls this again, so the name replaces that text once it is known.
void InviteClaimController::UpdateMsgText() {
    if (inviteClaimItems.empty()) return;
    if (inviteClaimItems.size() > 1) return I18nExtension::SetTextI18n(txtMsg, "friend_join_msg_2");
    const auto& only = inviteClaimItems.front();
    if (!only->data) return I18nExtension::SetTextI18n(txtMsg, "friend_join_msg_3");
    I18nExtension::SetTextI18n(txtMsg, "friend_join_msg_1", {{"NAME", only->data->name}});
}

void InviteClaimController::OnClickBtnClaim() {
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    OnClaim();
}

// Sends the claim for all listed friends. The order matters: the ids are noted on the device, then
// sent, and on a yes PayInviteClaim saves the reward before any window shows it. A refusal drops
// the note and shows a tip; no usable reply keeps the note, so ResumeNotedClaims can ask again.
// claiming_ holds back a second tap while the answer is awaited.
void InviteClaimController::OnClaim() {
    // A refused or failed claim may be sent again; a paid one never.
    if (claiming_ || paid_) return;
    claiming_ = true;
    UIUtils::ShowLoadIndicator(5, {}, {}, {}, true);
    Json ids = Json::MakeArray();
    for (const int id : listInvitedIds) ids.Append(id);
    const std::string sent = ids.Write();
    // Noted before sending, because PayInviteClaim pays nothing without a note, and a quit before
    // the answer would otherwise lose the claim.
    InviteManager::NoteInviteClaim(sent);
    // The window may be gone when the answer comes, so each use of self is checked. Payment does
    // not depend on it.
    const Ref<InviteClaimController> self = this;
    APIHandler::SendPost(
        APIInviteClaimReward(sent),
        [self, sent](const std::shared_ptr<APIResultBase>& result) {
            UIUtils::HideLoadIndicator();
            if (self) {
                // Set for a refusal as well: from now on CloseOrClaim closes the window instead of
                // claiming again.
                self->onClaimSucess = true;
                self->claiming_ = false;
            }
            const auto claim = std::dynamic_pointer_cast<APIInviteClaimRewardResult>(result);
            // A missing reply, a refusal and an empty list of friends all count as 0 granted.
            const int granted = claim && claim->IsSucessRequest() ? int(claim->listInvitedIds.size()) : 0;
            if (granted == 0) {
                // Only a reply that could be read ends the claim; without one the note stays.
                if (claim) InviteManager::DropInviteClaim();
                if (self) Tip(self->btnCollect, kErrorTerm);
                return;
            }
            // The reward of each friend the server granted, in the frame of its yes; the box only shows it.
            const GameRewards rewards = InviteManager::PayInviteClaim(claim->listInvitedIds);
            if (self) self->paid_ = true;
            const Json analytics = {{"change_type", "INVITE_CLAIM"}, {"location", "MAP"}};
            // Empties the list of invited friends, so CanShowInviteClaim does not offer this
            // window for them again.
            InviteManager::Reset();
            GameAnalyticManager::TrackEvent("invite_claim_button_click",
                                            {{"ref_code", DataLoginUtils::ReferralCode()}, {"list_invited", sent}});
            // The start's own ask paid it first.
            if (rewards.config.empty()) return self ? self->CloseWindow() : void();
            // With the window already closed there is no button to start from, so the box opens
            // from the zero position.
            const Vec2 origin = self ? self->btnCollect->node().Position() : Vec2{};
            UIUtils::CreateGiftBox({.routeSetup = Qavi::Tools::RouteSetup::From(origin, 0.5f),
                                    .gameReward = rewards,
                                    .onClaimCb =
                                        [self] {
                                            if (self) self->CloseWindow();
                                        },
                                    .addImmediately = false,
                                    .analyticDatas = analytics});
        },
        [self](int64_t, const std::string&) {
            UIUtils::HideLoadIndicator();
            if (!self) return;
            // The note is left alone here, since the server may have granted the claim without its
            // answer arriving. The button can send again at once, while closing now only closes.
            self->onClaimSucess = true;
            self->claiming_ = false;
            Tip(self->btnCollect, kErrorTerm);
        });
}

void InviteClaimController::CloseWindow() {
    // Goes straight to the base class. This class's own OnClickBtnClose leads to CloseOrClaim,
    // which calls back here and would never end.
    Base::OnClickBtnClose();
}

// The first attempt to leave while online starts the claim and keeps the window open. After a yes
// the gift box closes it; after a failure the player sees the tip, and the next attempt closes the
// window without claiming.
void InviteClaimController::CloseOrClaim() {
    // Leaving claims, unless a claim already answered or is on its way.
    if (claiming_ || onClaimSucess || !GameUtils::HasInternet()) return CloseWindow();
    OnClaim();
}

void InviteClaimController::OnClickBtnClose() {
    CloseOrClaim();
}

void InviteClaimController::OnClickBtnOutSide() {
    CloseOrClaim();
}

// --- Inviting ---

void InviteFriendController::Start() {
    btnMessager->onClick.Add(this, &InviteFriendController::OnClickBtnMessager);
    btnInvite->onClick.Add(this, &InviteFriendController::OnClickBtnInvite);
}

void InviteFriendController::OnShow() {
    Base::OnShow();
    // Runs at every show; filled_ makes sure the reward cells are built only the first time.
    Init();
    if (const auto topBar = UITopbarManager::Instance()) topBar->ShowTopBarShop(false, true);
}

void InviteFriendController::Init() {
    // Comes before the check on filled_, so the template is hidden at every show.
    rewardItem->SetActive(false);
    if (filled_) return;
    filled_ = true;
    // Shows the reward for one friend, from the same table that PayInviteClaim multiplies by the
    // number of friends.
    for (const GameRewardItem& item : Global().rewardInvite.config) {
        const Ref<Node> copy = Instantiate(rewardItem, rewardsRoot);
        UIUtils::Reset(copy);
        copy->SetActive(true);
        const Ref<RewardItem> cell = copy->GetComponent<RewardItem>();
        cell->SetText(UIUtils::GetPrefixTextItem(item.type) + std::to_string(item.quantity));
        // The icon stays hidden until the atlas has loaded, so the cell never shows the template's
        // picture. The callback checks cell, because the window may be gone by then.
        cell->SetImgIconActive(false);
        ResourceManager::LoadCommonAtlas([cell, item](Atlas atlas) {
            if (!cell) return;
            cell->imgIcon->sprite = atlas.GetSprite(GameUtils::GetGameRewardItemSpriteName(item));
            cell->SetImgIconActive(true);
        });
    }
}

// Adds the player's referral code and stored link to each share event, so the handlers pass only
// the event's name.
void InviteFriendController::Track(const char* event) {
    GameAnalyticManager::TrackEvent(
        event, {{"ref_code", DataLoginUtils::ReferralCode()}, {"short_link", InviteManager::GetMyShortLink()}});
}

void InviteFriendController::OnClickBtnMessager() {
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    NativeShareUtils::Instance()->ShareOnMessager(InviteManager::GetMyShortLinkMsg());
    // Counts for the daily quest as soon as sharing is started, without waiting for a result.
    DailyQuestManager::TrackInviteFriend();
    Track("invite_messager_button_click");
}

void InviteFriendController::OnClickBtnInvite() {
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    NativeShareUtils::Instance()->ShareTextMsg(InviteManager::GetMyShortLinkMsg());
    DailyQuestManager::TrackInviteFriend();
    Track("invite_native_button_click");
}

void InviteFriendController::OnClickBtnTwitter() {
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    NativeShareUtils::Instance()->ShareOnTwitter(InviteManager::GetMyShortLinkMsg());
    DailyQuestManager::TrackInviteFriend();
    Track("invite_twitter_button_click");
}

void InviteFriendController::OnClickBtnFacebook() {
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    // Hands over the bare link, while the other share buttons send the translated message with the
    // link inside.
    platform::SocialNetwork::Get().ShareLink(InviteManager::GetMyShortLink(), "", "", "", nullptr);
    Track("invite_facebook_button_click");
}

void InviteFriendController::OnClickBtnClose() {
    Base::OnClickBtnClose();
    // OnShow changed the top bar for this window, so it is refreshed once the window has closed;
    // OnClickBtnOutSide does the same.
    if (const auto topBar = UITopbarManager::Instance()) topBar->UpdateTopBarState();
}

void InviteFriendController::OnClickBtnOutSide() {
    Base::OnClickBtnOutSide();
    if (const auto topBar = UITopbarManager::Instance()) topBar->UpdateTopBarState();
}

// --- A referral code ---

void ReferalController::Start() {
    btnClaim->onClick.Add(this, &ReferalController::OnClickBtnClaim);
}

// Claims the typed referral code: note it, send it, and on a yes with a reward list let
// PayReferralClaim pay before the box opens. An empty field sends nothing, and claiming_ ignores
// taps while an answer is awaited.
void ReferalController::OnClickBtnClaim() {
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    if (claiming_) return;
    if (inputReferal->GetText().empty()) {
        // Disabled until the tip ends, so repeated taps do not stack tips. The callback holds the
        // button itself, which may be gone by then.
        btnClaim->SetInteractable(false);
        const Ref<Button> button = btnClaim;
        return TipText::Create(&btnClaim->node(), TipDirection::Up, "UISetting/enter_referal_code_msg",
                               {.onEnd =
                                    [button] {
                                        if (button) button->SetInteractable(true);
                                    },
                                .timeFly = 1});
    }
    // Set only after the check for empty text, so a tap on an empty field does not block the next
    // one.
    claiming_ = true;
    UIUtils::ShowLoadIndicator(5, {}, {}, {}, true);
    // Must come before the request, since PayReferralClaim returns nothing when no code is noted.
    InviteManager::NoteReferralClaim(inputReferal->GetText());
    const Ref<ReferalController> self = this;
    APIHandler::SendPost(
        APIReferalClaim(inputReferal->GetText()),
        [self](const std::shared_ptr<APIResultBase>& result) {
            UIUtils::HideLoadIndicator();
            if (self) self->claiming_ = false;
            // No reply decides nothing, so the note stays for ResumeNotedClaims.
            if (!result) return self ? Tip(self->btnClaim, kErrorTerm) : void();
            const auto claim = std::dynamic_pointer_cast<APIReferalClaimResult>(result);
            // The same rule as in ResumeNotedClaims: a refusal, or a yes without a reward list,
            // ends the noted claim.
            if (!result->IsSucessRequest() || !claim || !claim->hasRewardList) InviteManager::DropReferralClaim();
            // A refusal shows the server's own message instead of the general error.
            if (!result->IsSucessRequest()) return self ? Tip(self->btnClaim, result->msg) : void();
            if (!claim || !claim->hasRewardList) return;
            // Paid in the frame of the server's yes; the box only shows it.
            const GameRewards rewards = InviteManager::PayReferralClaim(claim->gameRewardItems);
            const Json analytics = {{"change_type", "REFERRAL"}, {"location", "MAP"}};
            // Shared by both ways a yes can end: straight away when there is nothing to show, or
            // when the player takes the gift box. The settings button is hidden even if this
            // window has already gone.
            const Action done = [self] {
                if (self) self->OnClickBtnClose();
                if (const auto settings = UISetting::Instance()) settings->HideBtnReferalClaim();
            };
            // The start's own ask paid it first: nothing to show, and the code is taken all the same.
            if (rewards.config.empty()) return done();
            const Vec2 origin = self ? self->btnClaim->node().Position() : Vec2{};
            UIUtils::CreateGiftBox({.routeSetup = Qavi::Tools::RouteSetup::From(origin, 0.5f),
                                    .gameReward = rewards,
                                    .onClaimCb = done,
                                    .updateImmediately = true,
                                    .addImmediately = false,
                                    .analyticDatas = analytics});
        },
        [self](int64_t, const std::string&) {
            if (!self) return;
            // Lets the player send again. The noted code stays, and another try writes its own
            // code over it.
            self->claiming_ = false;
            Tip(self->btnClaim, kErrorTerm);
        });
}
