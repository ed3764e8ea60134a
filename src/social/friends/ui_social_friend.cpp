/*
 * Shows the friends who play as a ranked list and leads from there to the lives windows, signing
 * in and inviting. Init picks what the window shows and, until the list has loaded, asks for the
 * invited players and the friends' ids. The ids become bare members; MEMBER_DATA_LOAD then fills
 * and sorts them from the member cache, and TEAM_DATA_LOAD redraws the rows with their teams and
 * marks the list as loaded. The friends and the invited ids are static, so replies can store them
 * after the window is gone, while initData and initScrollView belong to one window.
 */
#include "social/friends/ui_social_friend.h"

#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_social.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/notification_center.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "server/api/api_handler.h"
#include "server/login/api_server_manager.h"
#include "server/login/data_login_utils.h"
#include "server/login_windows/ui_recoment_login.h"
#include "server/social_platform/facebook_manager.h"
#include "server/social_platform/social_platform_manager.h"
#include "social/friends/friend_requests.h"
#include "social/invites/invite_manager.h"
#include "social/teams/api.h"
#include "social/teams/social_controller.h"
#include "social/teams/social_helper.h"
#include "social/teams/social_manager.h"
#include "social/teams/social_resouces.h"
#include "social/teams/team_data.h"
#include "social/teams/ui_invite_join_team_msg.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "ui/share/native_share_utils.h"
#include "ui/tips/tip_text.h"

COMPONENT_FIELDS(FriendItemController, btnInvite, btnInviteDis, imgNoTeam, avatarRoot, avatarNoTeam, txtRank, txtName,
                 txtStars, txtTeam, imgAvatar, imgRank, imgRankNormal, imgTeam, medals);
COMPONENT_FIELDS(UISocialFriend, scrollRect, btnAsk, btnSend, btnAccept, btnLogin, btnInvite, btnInviteMessager,
                 sendHeartNote, acceptHeartNote, connectFBMsg, inviteFriendMsg, rootBtn);

namespace {

FacebookManager& Facebook() {
    return *SocialPlatformManager::Instance()->facebookManager;
}

}  // namespace

// --- A row ---

void FriendItemController::Awake() {
    if (btnInvite) btnInvite->onClick.Add(this, &FriendItemController::OnClickBtnInvite);
}

// Rows are recycled, so this also runs on a row that showed somebody else. The invite button is
// hidden first and comes back only in the branch for a friend without a team.
void FriendItemController::Init(const std::shared_ptr<MemberData>& data, int rank, bool isInvited,
                                Ref<UISocialFriend> window) {
    memberData = data;
    controller = window;
    tipAnchor = window ? Ref<Node>(&window->scrollRect->node()) : Ref<Node>();
    btnInviteDis->SetActive(false);
    if (btnInvite) btnInvite->SetActive(false);
    // A recycled row shows nobody's picture until this friend's arrives.
    imgAvatar->sprite = Sprite::Find("common/avatar_default");
    const Ref<Image> avatar = imgAvatar;
    const int shownId = data->id;
    const Ref<FriendItemController> self = this;
    // The picture may arrive after the row has moved on. If the row showed friend 7 and now shows
    // friend 9, the late picture of 7 finds id 9 in memberData and is dropped.
    SocialResouces::GetMemberAvatar(*data, [avatar, self, shownId](Sprite sprite) {
        if (avatar && self && self->memberData && self->memberData->id == shownId) avatar->sprite = sprite;
    });
    const auto& teams = SocialManager::dictTeamDatas();
    const auto team = teams.find(data->team_id);
    // Three cases: a cached team with a real id is shown; team_id 0, or a cache entry that is null
    // or has id 0, means no team; a nonzero team_id that the cache lacks is still loading. The
    // last kind gets its team when TEAM_DATA_LOAD refills the list.
    if (team != teams.end() && team->second && team->second->id != 0) {
        txtTeam->SetText(team->second->name);
        avatarRoot->SetActive(true);
        imgTeam->sprite = SocialResouces::GetTeamAvatarSprite(team->second->avatar_id);
        imgNoTeam->SetActive(false);
        if (avatarNoTeam) avatarNoTeam->SetActive(false);
    } else if (team != teams.end() || data->team_id == 0) {
        avatarRoot->SetActive(false);
        I18nExtension::SetTextI18n(txtTeam, "Social/no_team");
        imgNoTeam->SetActive(true);
        if (avatarNoTeam) avatarNoTeam->SetActive(true);
        // Inviting takes a leader or moderator, a friend not yet invited, and a row that is not
        // the player's own.
        const bool canInvite =
            !isInvited && SocialHelper::IsLeaderOrModerator() && data->id != DataLoginUtils::SyncUserId();
        if (btnInvite) btnInvite->SetActive(canInvite);
    } else {
        avatarRoot->SetActive(false);
        txtTeam->SetText("Loading...");
    }
    txtName->SetText(data->name);
    txtRank->SetText(std::to_string(rank + 1));
    // The rank counts from zero: with three medals, ranks 0 to 2 show a medal and rank 3 shows the
    // number 4. With fewer medals the remaining top ranks fall back to their number.
    if (rank >= 0 && rank < 3 && rank < int(medals.size())) {
        imgRank->sprite = medals[rank];
        // The rank image stays active and is shown or hidden through its alpha, so both branches
        // must set it on a reused row.
        imgRank->color.a = 1;
        txtRank->SetActive(false);
        txtRank->node().SetAnchoredPosition({0, 8});
    } else {
        imgRank->color.a = 0;
        txtRank->SetActive(true);
        txtRank->node().SetAnchoredPosition({0, 0});
    }
    imgRankNormal->SetActive(false);
    txtStars->SetText(std::to_string(data->star));
}

void FriendItemController::OnClickBtnInvite() {
    if (!GameUtils::HasInternet()) {
        return TipText::Create(&btnInvite->node(), TipDirection::Up, "no_network_connection_msg");
    }
    const Ref<FriendItemController> self = this;
    // The id is copied now, because the row may hold another friend by the time the window opens.
    const int friendId = memberData->id;
    PopupManager::Instance()->OpenPopupWindows(UIConstants::UIInviteJoinTeamMsg, [self, friendId](Ref<UIPopWindows> w) {
        const auto window = w.As<UIInviteJoinTeamMsg>();
        if (!window) return;
        window->Init(SocialManager::GetMyTeamData(), friendId, [self](bool success) {
            if (!success || !self) return;
            if (self->btnInvite) self->btnInvite->SetActive(false);
            // The tip hangs from the list's node, as the button has just been hidden.
            TipText::Create(self->tipAnchor, TipDirection::Up, "Social/invite_message_sent");
        });
    });
}

// --- The window ---

void UISocialFriend::Awake() {
    Base::Awake();
    // The login plays its own click; the others play none.
    btnAsk->onClick.Add(this, &UISocialFriend::OnClickBtnAsk);
    btnSend->onClick.Add(this, &UISocialFriend::OnClickBtnSend);
    btnAccept->onClick.Add(this, &UISocialFriend::OnClickBtnAccept);
    btnLogin->onClick.Add(this, &UISocialFriend::OnClickBtnLogin);
    btnInvite->onClick.Add(this, &UISocialFriend::OnClickBtnInvite);
    btnInviteMessager->onClick.Add(this, &UISocialFriend::OnClickBtnInviteMessager);
    btnLogin->SetActive(!DataLoginUtils::IsDisableLogIn());
    NotificationCenter* center = NotificationCenter::DefaultCenter();
    // These two notifications carry the loading forward: member details first, then teams. Without
    // them the ids fetched by GetFriendList would never become filled rows.
    center->AddObserver(this, NotificationCenterEvent::MEMBER_DATA_LOAD, [this] { RefreshMemberData(); });
    center->AddObserver(this, NotificationCenterEvent::TEAM_DATA_LOAD, [this] { RefreshScrollView(); });
    center->AddObserver(this, NotificationCenterEvent::UPDATE_RED_DOT_SOCIAL_FRIEND, [this] { UpdateNotes(); });
    EventManager::onLogoutEvent.Add(this, &UISocialFriend::ResetData);
    EventManager::onUserChangeProfile.Add(this, &UISocialFriend::ResetData);
    EventManager::onAfterLoginEvent.Add(this, &UISocialFriend::OnAfterLogin);
    EventManager::onAfterChooseDataEvent.Add(this, [this] {
        // The reset has to come first: Init fetches only while initData is false, so the other way
        // round it would keep the previous account's friends.
        ResetData();
        Init();
    });
}

// A null result changes nothing. Otherwise Init picks the sign-in state again, and fetches the
// friends if they are not loaded.
void UISocialFriend::OnAfterLogin(const std::shared_ptr<APIResultBase>& result, bool) {
    if (result) Init();
}

void UISocialFriend::OnShow() {
    Base::OnShow();
    Init();
}

// Exactly one of the three nodes ends up active. The friend count is asked only when signed in: a
// signed-in player with a count of 0 sees the invite note, and the result is false.
bool UISocialFriend::ShowSignInState(Node& connectMsg, Node& inviteMsg, Node& buttons) {
    const bool signedIn = DataLoginUtils::SyncLoginType() == LoginType::kFacebook;
    const bool hasFriends = signedIn && Facebook().GetFBFriendCount() != 0;
    connectMsg.SetActive(!signedIn);
    inviteMsg.SetActive(signedIn && !hasFriends);
    buttons.SetActive(hasFriends);
    return hasFriends;
}

void UISocialFriend::Init() {
    if (!ShowSignInState(*connectFBMsg, *inviteFriendMsg, *rootBtn)) return;
    // initData turns true only in RefreshScrollView, so showing the window again before the teams
    // have loaded sends both requests again. Afterwards just the red dots are refreshed.
    if (!initData) {
        FetchInvitedUsers();
        GetFriendList();
    }
    UpdateNotes();
}

void UISocialFriend::GetFriendList() {
    UIUtils::ShowLoadIndicator(5, {}, scrollRect->node().Position(), {}, true);
    // The reply captures no window, since it writes a static list and may come after the window
    // has closed. The indicator is taken down by RefreshMemberData.
    APIHandler::SendPost(APIFriendGetAll(), [](const std::shared_ptr<APIResultBase>& result) {
        const auto friends = std::dynamic_pointer_cast<APIFriendGetAllResult>(result);
        // An absent and an empty id list are treated alike: the friends already held stay as they
        // are.
        if (!friends || !friends->HasFriendIds()) return;
        currentFriendsData = FriendsFromIds(*friends->friendIds);
        SocialManager::CheckMemberDataExits(&currentFriendsData);
    });
}

// The ids \"12\", \"abc\" and \"30\" give two members, 12 and 30, in that order. Just the id is
// set here; FilledFromCache adds the rest.
std::vector<std::shared_ptr<MemberData>> UISocialFriend::FriendsFromIds(const std::vector<std::string>& ids) {
    std::vector<std::shared_ptr<MemberData>> list;
    for (const std::string& id : ids) {
        // An id that is not a decimal number names nobody.
        const std::optional<int> number = Strings::TryParseInt(id);
        if (!number) continue;
        auto member = std::make_shared<MemberData>();
        member->id = *number;
        list.push_back(std::move(member));
    }
    return list;
}

// The vector is a copy but its members are shared, so the caller's own members are filled too.
// Entries must not be null. A friend missing from the cache keeps the values held so far.
std::vector<std::shared_ptr<MemberData>> UISocialFriend::FilledFromCache(
    std::vector<std::shared_ptr<MemberData>> friends) {
    const auto& cache = SocialManager::dictMemberDatas();
    for (const auto& member : friends) {
        const auto cached = cache.find(member->id);
        if (cached == cache.end() || !cached->second) continue;
        member->star = cached->second->star;
        member->avatar_url = cached->second->avatar_url;
        member->team_id = cached->second->team_id;
        member->name = cached->second->name;
        member->avatar_id = cached->second->avatar_id;
        member->username = cached->second->username;
    }
    // The sort is stable, so friends with equal stars do not swap places between refreshes: stars
    // 5, 9, 5 become 9, then the first 5, then the second.
    std::stable_sort(friends.begin(), friends.end(), [](const auto& a, const auto& b) { return a->star > b->star; });
    return friends;
}

void UISocialFriend::RefreshMemberData() {
    UIUtils::HideLoadIndicator();
    // Filling comes before the team check, because the members' team ids come from the cache. The
    // list is drawn without waiting for the teams, and RefreshScrollView draws it again.
    currentFriendsData = FilledFromCache(currentFriendsData);
    SocialManager::CheckTeamDataExits(&currentFriendsData);
    InitOrReloadScrollView();
}

void UISocialFriend::RefreshScrollView() {
    initData = true;
    InitOrReloadScrollView();
}

// Clearing initData is what lets the next Init fetch again. The reload then runs with a count of
// 0, which empties the list on screen.
void UISocialFriend::ResetData() {
    currentFriendsData.clear();
    initData = false;
    InitOrReloadScrollView();
}

void UISocialFriend::InitOrReloadScrollView() {
    const int count = int(currentFriendsData.size());
    // The row callback is handed over once, on the first call; later calls pass just the new
    // count. The callback holds a checked reference, so a list that outlives the window asks for
    // nothing.
    if (!initScrollView) {
        initScrollView = true;
        const Ref<UISocialFriend> self = this;
        return scrollRect->Init(count, [self](int index) {
            if (self) self->OnGetItemByIndex(index);
        });
    }
    scrollRect->Refill(count);
}

void UISocialFriend::OnGetItemByIndex(int index) {
    if (index < 0 || index >= int(currentFriendsData.size()) || !currentFriendsData[index]) return;
    const auto& member = currentFriendsData[index];
    // Absent invited ids count as not invited, so rows drawn before that answer arrives may still
    // offer the button.
    const bool invited = listInvitedUsers && Contains(*listInvitedUsers, member->id);
    // The list is sorted by stars, so the index doubles as the zero-based rank.
    scrollRect->NewItem<FriendItemController>("friend_item")->Init(member, index, invited, this);
}

void UISocialFriend::FetchInvitedUsers() {
    const Ref<UISocialFriend> self = this;
    FetchInvited([self](const std::optional<std::vector<int>>& ids) {
        // The ids are stored even when the window has gone. A living window reloads its rows,
        // because a row reads its invited state only when it is set up.
        listInvitedUsers = ids;
        if (self) self->InitOrReloadScrollView();
    });
}

// Without a team, done runs before this method returns, so callers must be ready for it. An empty
// list means nobody is invited; an absent one means that the ids are not known.
void UISocialFriend::FetchInvited(Callback<const std::optional<std::vector<int>>&> done) {
    const std::shared_ptr<TeamData> team = SocialManager::GetMyTeamData();
    // Without a team nobody was invited into one.
    if (!team) return done(std::vector<int>{});
    API::TeamInviteGetInviting(DataLoginUtils::SyncUserId(), team->id,
                               [done](const std::optional<std::vector<int>>& ids, const std::string&) { done(ids); });
}

void UISocialFriend::UpdateNotes() {
    ShowLivesNotes(sendHeartNote, acceptHeartNote);
}

void UISocialFriend::ShowLivesNotes(Ref<Node> send, Ref<Node> accept) {
    // Both answers may come late, so each callback checks its node before touching it.
    Facebook().HasAskHeartRequest([send](bool waiting) {
        if (send) send->SetActive(waiting);
    });
    Facebook().HasSendHeartRequest([accept](bool waiting) {
        if (accept) accept->SetActive(waiting);
    });
}

// An open session calls onReady at once. Otherwise the player signs in and the profile is fetched;
// an error, or a profile without id or name, ends the attempt silently. A profile that matches the
// save's id goes on to onReady.
void UISocialFriend::CheckLoginFaceBookStatus(Callback<bool> onReady) {
    if (Facebook().IsLoggedIn()) return onReady(true);
    Facebook().OnSignIn([onReady](const platform::SocialResult&) {
        Facebook().OnGetFBInfo([onReady](const Json& profile, const std::string& error) {
            if (!error.empty() || !profile.IsObject() || !profile.Has("id") || !profile.Has("name")) return;
            if (JsonText(profile["id"]) == DataManager::GetDataModel().social->fbId()) return onReady(true);
            // Another account was chosen: the social window closes and the profile goes to the
            // login flow instead. onReady does not run, so no lives window opens for it.
            if (const auto social = SocialController::Instance()) social->HideBack();
            APIServerManager::Instance()->LoginFacebookCallBack(profile);
        });
    });
}

void UISocialFriend::OpenLives(const char* path, bool closeSocial) {
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    // The path is copied into a string that the callback owns, since signing in can finish long
    // after this call.
    const std::string window = path;
    CheckLoginFaceBookStatus([window, closeSocial](bool) {
        // Closing waits until the sign-in has succeeded, so a failed attempt leaves the player
        // where they were. It comes before the new window opens.
        if (closeSocial) {
            if (const auto social = SocialController::Instance()) social->HideBack();
        }
        PopupManager::Instance()->OpenPopupWindows(window);
    });
}

void UISocialFriend::OnClickBtnAsk() {
    OpenLives(UIConstants::UIAskHeart, false);
}

void UISocialFriend::OnClickBtnSend() {
    OpenLives(UIConstants::UISendHeart, false);
}

void UISocialFriend::OnClickBtnAccept() {
    // Unlike asking and sending, accepting closes the social window first.
    OpenLives(UIConstants::UIAcceptHeart, true);
}

void UISocialFriend::OnClickBtnLogin() {
    AudioManager::Instance()->PlaySoundBtn();
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    PopupManager::Instance()->OpenPopupWindows(UIConstants::UIRecomentLogin, [](Ref<UIPopWindows> window) {
        if (const auto login = window.As<UIRecomentLogin>()) login->SetHideWhenClickBtn();
    });
    GameAnalyticManager::TrackEvent("TeamConnectFB");
}

void UISocialFriend::OnClickBtnInvite() {
    if (!InviteManager::IsEnable())
        return TipText::Create(&btnInvite->node(), TipDirection::Up, "Social/coming_soon_msg");
    // The invite window needs a short link, so an enabled feature without one shows an error tip
    // instead.
    if (InviteManager::GetMyShortLink().empty()) {
        return TipText::Create(&btnInvite->node(), TipDirection::Up, "unexpected_error_msg");
    }
    PopupManager::Instance()->OpenPopupWindows(UIConstants::UIInviteFriend);
}

void UISocialFriend::OnClickBtnInviteMessager() {
    NativeShareUtils::Instance()->ShareOnMessager(InviteManager::GetMyShortLinkMsg());
    // The daily quest counts the invitation once the share has been started, without waiting for a
    // result.
    DailyQuestManager::TrackInviteFriend();
}
