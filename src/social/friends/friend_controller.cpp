/*
 * Runs the friends page: the friend list with its invite marks, the buttons for trading lives, and
 * login and invitations. Loading goes in stages: GetFriendList turns ids into rows and has their
 * records checked, MEMBER_DATA_LOAD fills the rows and has their teams checked, and TEAM_DATA_LOAD
 * marks the page as loaded. Each stage redraws through InitOrReloadScrollView, which reads the
 * shared member list. Logging out or changing the profile empties that list and clears the loaded
 * mark, so the next Init fetches afresh.
 */
#include "social/friends/friend_controller.h"

#include "data/rules/game_utils.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/notification_center.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "server/api/api_handler.h"
#include "server/login/data_login_utils.h"
#include "server/login_windows/ui_recoment_login.h"
#include "server/social_platform/facebook_manager.h"
#include "server/social_platform/social_platform_manager.h"
#include "social/friends/friend_requests.h"
#include "social/friends/ui_social_friend.h"
#include "social/invites/invite_manager.h"
#include "social/teams/api.h"
#include "social/teams/social_controller.h"
#include "social/teams/social_manager.h"
#include "social/teams/team_data.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "ui/share/native_share_utils.h"
#include "ui/tips/tip_text.h"

COMPONENT_FIELDS(FriendController, scrollRect, btnAsk, btnSend, btnAccept, btnLogin, btnInvite, btnInviteMessager,
                 sendHeartNote, acceptHeartNote, connectFBMsg, inviteFriendMsg, rootBtn);

void FriendController::Awake() {
    Base::Awake();
    btnAsk->onClick.Add(this, &FriendController::OnClickBtnAsk);
    btnSend->onClick.Add(this, &FriendController::OnClickBtnSend);
    btnAccept->onClick.Add(this, &FriendController::OnClickBtnAccept);
    btnLogin->onClick.Add(this, &FriendController::OnClickBtnLogin);
    btnInvite->onClick.Add(this, &FriendController::OnClickBtnInvite);
    btnInviteMessager->onClick.Add(this, &FriendController::OnClickBtnInviteMessager);
    btnLogin->SetActive(!DataLoginUtils::IsDisableLogIn());
    // The page reads the red dots only when it is set up, not as lives are traded.
    NotificationCenter* center = NotificationCenter::DefaultCenter();
    // The two notifications carry the loading forward: the first fills in the members, the second
    // finishes the page.
    center->AddObserver(this, NotificationCenterEvent::MEMBER_DATA_LOAD, [this] { RefreshMemberData(); });
    center->AddObserver(this, NotificationCenterEvent::TEAM_DATA_LOAD, [this] { RefreshScrollView(); });
    EventManager::onLogoutEvent.Add(this, [this] { ResetData(); });
    EventManager::onUserChangeProfile.Add(this, [this] { ResetData(); });
    EventManager::onAfterLoginEvent.Add(this, &FriendController::OnAfterLogin);
    EventManager::onAfterChooseDataEvent.Add(this, [this] {
        // The reset must come first, because Init fetches only while the page is not marked as
        // loaded.
        ResetData();
        Init();
    });
}

void FriendController::OnAfterLogin(const std::shared_ptr<APIResultBase>& result, bool) {
    // A login event without a result leaves the page as it is.
    if (result) Init();
}

void FriendController::Init() {
    // The sign-in check also chooses which of the three nodes to show. When it says no, nothing is
    // fetched and the notes are left alone.
    if (!UISocialFriend::ShowSignInState(*connectFBMsg, *inviteFriendMsg, *rootBtn)) return;
    // The mark is set only once team data has arrived, so an Init before that fetches again.
    if (!initData) {
        FetchInvitedUsers();
        GetFriendList();
    }
    // Refreshed on each Init that passes the sign-in check, even when the list is already loaded.
    UpdateNotes();
}

void FriendController::GetFriendList() {
    UIUtils::ShowLoadIndicator(5, {}, scrollRect->node().Position(), {}, true);
    // The callback captures no page: the member list is shared, so the answer is kept even if this
    // page has gone by then.
    APIHandler::SendPost(APIFriendGetAll(), [](const std::shared_ptr<APIResultBase>& result) {
        const auto friends = std::dynamic_pointer_cast<APIFriendGetAllResult>(result);
        // An answer of another type, or one without ids, leaves the list unchanged.
        if (!friends || !friends->HasFriendIds()) return;
        memberDatas = UISocialFriend::FriendsFromIds(*friends->friendIds);
        SocialManager::CheckMemberDataExits(&memberDatas);
    });
}

void FriendController::RefreshMemberData() {
    UIUtils::HideLoadIndicator();
    // The rows made from bare ids take their records from the cache here. The team check on the
    // next line works on the filled rows, so it has to follow.
    memberDatas = UISocialFriend::FilledFromCache(memberDatas);
    SocialManager::CheckTeamDataExits(&memberDatas);
    // Draws the members already, without waiting for their teams; RefreshScrollView draws them
    // again when those arrive.
    InitOrReloadScrollView();
}

void FriendController::RefreshScrollView() {
    initData = true;
    InitOrReloadScrollView();
}

void FriendController::ResetData() {
    memberDatas.clear();
    initData = false;
    // The list is empty by now, so this clears the rows on screen at once.
    InitOrReloadScrollView();
}

void FriendController::InitOrReloadScrollView() {
    // Notifications and answers can arrive when the list view is no longer there.
    if (!scrollRect) return;
    const int count = int(memberDatas.size());
    // The view is set up once and only refilled after that. The row callback from the first call
    // stays valid, because it looks members up by index at the time a row is wanted.
    if (!initScrollView) {
        initScrollView = true;
        const Ref<FriendController> self = this;
        return scrollRect->Init(count, [self](int index) {
            if (self) self->OnGetItemByIndex(index);
        });
    }
    scrollRect->Refill(count);
}

void FriendController::OnGetItemByIndex(int index) {
    // An index outside the current list, or an empty entry, produces no row.
    if (index < 0 || index >= int(memberDatas.size()) || !memberDatas[index]) return;
    const auto& member = memberDatas[index];
    // Until the invited ids have been fetched there is no list to search, and every row counts as
    // not invited.
    const bool invited = listInvitedUsers && Contains(*listInvitedUsers, member->id);
    // Filled as the friends window fills its rows; a tip from the row's invite shows above this page's list.
    const Ref<FriendItemController> row = scrollRect->NewItem<FriendItemController>("friend_item");
    row->Init(member, index, invited, nullptr);
    row->tipAnchor = &scrollRect->node();
}

void FriendController::FetchInvitedUsers() {
    const Ref<FriendController> self = this;
    UISocialFriend::FetchInvited([self](const std::optional<std::vector<int>>& ids) {
        // Stored before the page is tested, since the ids are shared and useful to a later page;
        // only the redraw needs this one. The friend list may arrive before or after, and
        // whichever is later redraws the rows.
        listInvitedUsers = ids;
        if (self) self->InitOrReloadScrollView();
    });
}

void FriendController::UpdateNotes() {
    UISocialFriend::ShowLivesNotes(sendHeartNote, acceptHeartNote);
}

void FriendController::OpenLives(const char* path) {
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    // The callbacks hold their own copy of the path, so they do not depend on the caller's
    // pointer.
    const std::string window = path;
    // The result of the login check is ignored: the window opens whenever the check calls back.
    UISocialFriend::CheckLoginFaceBookStatus([window](bool) {
        // The team window steps aside before the new one opens; it may also be absent.
        if (const auto social = SocialController::Instance()) social->HideBack();
        // The player came from the team window, and goes back to it.
        PopupManager::Instance()->OpenPopupWindows(window, {}, {}, {},
                                                   [] { UIUtils::OpenSocial(SOCIAL_TAB::LEADERBOARD); });
    });
}

void FriendController::OnClickBtnAsk() {
    OpenLives(UIConstants::UIAskHeart);
}

void FriendController::OnClickBtnSend() {
    OpenLives(UIConstants::UISendHeart);
}

void FriendController::OnClickBtnAccept() {
    OpenLives(UIConstants::UIAcceptHeart);
}

void FriendController::OnClickBtnLogin() {
    AudioManager::Instance()->PlaySoundBtn();
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    PopupManager::Instance()->OpenPopupWindows(UIConstants::UIRecomentLogin, [](Ref<UIPopWindows> window) {
        // The popup is handed over as a general window, so the option is set only if it really is
        // the login window.
        if (const auto login = window.As<UIRecomentLogin>()) login->SetHideWhenClickBtn();
    });
    GameAnalyticManager::TrackEvent("TeamConnectFB");
}

void FriendController::OnClickBtnInvite() {
    // Two different refusals: invitations switched off, and switched on but without a link to
    // share yet. The invite window opens only when both are settled.
    if (!InviteManager::IsEnable())
        return TipText::Create(&btnInvite->node(), TipDirection::Up, "Social/coming_soon_msg");
    if (InviteManager::GetMyShortLink().empty()) {
        return TipText::Create(&btnInvite->node(), TipDirection::Up, "unexpected_error_msg");
    }
    PopupManager::Instance()->OpenPopupWindows(UIConstants::UIInviteFriend);
}

void FriendController::OnClickBtnInviteMessager() {
    NativeShareUtils::Instance()->ShareOnMessager(InviteManager::GetMyShortLinkMsg());
    // Counted as soon as the share is started; no result is awaited here.
    DailyQuestManager::TrackInviteFriend();
}
