/*
 * Fills the friend, team and request caches with invented people and opens the windows that list
 * them. SampleFriends and SampleRequests use matching ids, so a request can be traced to a friend.
 * Most samples open a window, replace its data and then ask it to rebuild its list, in that order.
 * The trophy and invite samples at the end fill their caches and let the window read them.
 */
#include "drive/sample.h"
#include "server/social_platform/social_platform_manager.h"
#include "social/friends/facebook_friend_controller.h"
#include "social/friends/friend_controller.h"
#include "social/friends/ui_social_friend.h"
#include "social/invites/invite_claim_controller.h"
#include "social/invites/invite_notice_controller.h"
#include "social/lives/heart_windows.h"
#include "social/profile/api_user_trophy_manager.h"
#include "social/teams/social_controller.h"
#include "social/teams/social_manager.h"
#include "social/teams/team_data.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

namespace {

std::vector<std::shared_ptr<MemberData>> SampleFriends() {
    // Each entry holds a name, a number of stars and a team id, where 0 means no team.
    const std::tuple<const char*, int, int> friends[] = {{"Margot", 212, 401}, {"Kenji", 188, 0}, {"Priya", 150, 402},
                                                         {"Bruno", 97, 0},     {"Yuna", 64, 401}, {"Theo", 12, 0}};
    auto team = std::make_shared<TeamData>();
    team->id = 401;
    team->name = "Saucy Spoons";
    team->avatar_id = 3;
    SocialManager::dictTeamDatas()[401] = team;
    auto other = std::make_shared<TeamData>();
    other->id = 402;
    other->name = "Night Owls";
    other->avatar_id = 7;
    SocialManager::dictTeamDatas()[402] = other;
    // Gives team 0 an empty entry, so that looking up the team of a friend without one still finds
    // an object.
    SocialManager::dictTeamDatas()[0] = std::make_shared<TeamData>();
    std::vector<std::shared_ptr<MemberData>> members;
    int id = 70;
    for (const auto& [name, stars, teamId] : friends) {
        auto member = std::make_shared<MemberData>();
        // The ids run from 71 to 76. The first friend has id 71, avatar 7 (71 % 8) and username
        // 100071.
        member->id = ++id;
        member->name = name;
        member->star = stars;
        member->team_id = teamId;
        member->avatar_id = id % 8;
        member->username = std::to_string(100000 + id);
        members.push_back(member);
    }
    return members;
}

// Makes three requests of the given type. Their senders are the first three of SampleFriends in
// the same order, so the names, the user ids 71 to 73 and the network ids 100071 to 100073 all
// agree.
std::vector<FBAppRequestData> SampleRequests(const char* type) {
    std::vector<FBAppRequestData> requests;
    int id = 0;
    for (const char* name : {"Margot", "Kenji", "Priya"}) {
        FBAppRequestData request;
        request.id = std::to_string(++id);
        request.from = {std::to_string(100070 + id), name};
        request.data = Json{{"type", type}, {"userId", 70 + id}}.Write();
        requests.push_back(request);
    }
    return requests;
}

const drive::Sample kFriends(UIConstants::UISocialFriend, [] {
    const auto window = PopupManager::Open<UISocialFriend>(UIConstants::UISocialFriend);
    if (!window) return;
    // Shown as to a player signed in with the network, who has no login left to offer.
    window->connectFBMsg->SetActive(false);
    window->btnLogin->SetActive(false);
    window->rootBtn->SetActive(true);
    window->acceptHeartNote->SetActive(true);
    // The list is static and read on refresh, so it is replaced before RefreshScrollView.
    UISocialFriend::currentFriendsData = SampleFriends();
    window->RefreshScrollView();
});

// The team window shows its friends page only when asked for the tab that no button chooses.
const drive::Sample kFriendPage("Prefabs/UI/Map/social/FriendPage", [] {
    UIUtils::OpenSocial(SOCIAL_TAB::JOIN_TEAM);
    const Ref<SocialController> social = SocialController::Instance();
    // Either the window or its friends page may be absent, and both are needed below.
    if (!social || !social->friendCtrl) return;
    social->OpenTab(SOCIAL_TAB::DEFAULT);
    const Ref<FriendController> page = social->friendCtrl;
    page->connectFBMsg->SetActive(false);
    page->btnLogin->SetActive(false);
    page->rootBtn->SetActive(true);
    page->sendHeartNote->SetActive(true);
    FriendController::memberDatas = SampleFriends();
    page->RefreshScrollView();
});

const drive::Sample kNetworkFriends(FacebookFriendController::kTemplate, [] {
    // Clears the members first, so that only the sample friends can match a network friend.
    SocialManager::dictMemberDatas().clear();
    for (const auto& member : SampleFriends()) SocialManager::dictMemberDatas()[member->id] = member;
    auto& cache = SocialPlatformManager::Instance()->facebookManager->fbFriendDatas;
    cache.clear();
    // These three carry no name, but their ids equal the usernames of the first three members. The
    // three added next start at 200001 and match no member.
    for (int id = 71; id <= 73; ++id) cache.push_back({std::to_string(100000 + id), ""});
    int other = 200000;
    for (const char* name : {"Odile Marchand", "Sami Haddad", "Lena Fischer"}) {
        cache.push_back({std::to_string(++other), name});
    }
    if (const auto window = PopupManager::Open<FacebookFriendController>(FacebookFriendController::kTemplate))
        window->Init();
});

const drive::Sample kAsk(UIConstants::UIAskHeart, [] {
    UISocialFriend::currentFriendsData = SampleFriends();
    const auto window = PopupManager::Open<AskHeartController>(UIConstants::UIAskHeart);
    if (!window) return;
    window->HideComeBackMsg();
    window->OnEnableBtnAsk();
    // Ticks the second friend, username 100072. The index is valid because SampleFriends returns
    // six, and the choice is made before the list is built, so that its row can show it.
    window->friendIds = {UISocialFriend::currentFriendsData[1]->username};
    window->InitOrReloadScrollView();
});

const drive::Sample kSend(UIConstants::UISendHeart, [] {
    const auto window = PopupManager::Open<SendHeartController>(UIConstants::UISendHeart);
    if (!window) return;
    // The type sets these apart from the requests of the accept window, which carry send_lives.
    window->fBAppRequestDatas = SampleRequests("ask_lives");
    window->CheckInitScrollView();
});

const drive::Sample kAccept(UIConstants::UIAcceptHeart, [] {
    const auto window = PopupManager::Open<AcceptHeartController>(UIConstants::UIAcceptHeart);
    if (!window) return;
    window->fBAppRequestDatas = SampleRequests("send_lives");
    // The requests are checked after they are put in and before the list is drawn from them.
    window->CheckAcceptRequest();
    window->InitOrReloadScrollView();
});

}  // namespace

namespace {

const drive::Sample kTrophies(UIConstants::UIUserTrophy, [] {
    APIUserTrophyManager::listUserTrophy = Json::Parse(R"([{"rest_id":1,"t1":2,"t4":1,"t7":5},{"rest_id":4,"t2":1}])");
    // Turns the raw array into the dictionary, so it must run after the array is set and before
    // the window opens.
    APIUserTrophyManager::ParseJArrayToDic();
    PopupManager::Open(UIConstants::UIUserTrophy);
});

// Puts a member in the shared cache under its id, replacing any earlier one, and returns the same
// object.
std::shared_ptr<MemberData> CachedMember(int id, const char* name) {
    auto member = std::make_shared<MemberData>();
    member->id = id;
    member->name = name;
    member->avatar_id = id % 8;
    SocialManager::dictMemberDatas()[id] = member;
    return member;
}

const drive::Sample kInviteNotice(UIConstants::UIInviteNotice, [] {
    if (const auto window = PopupManager::Open<InviteNoticeController>(UIConstants::UIInviteNotice)) {
        window->Init(CachedMember(91, "Margot"));
    }
});

const drive::Sample kInviteClaim(UIConstants::UIInviteClaim, [] {
    CachedMember(92, "Kenji");
    CachedMember(93, "Priya");
    if (const auto window = PopupManager::Open<InviteClaimController>(UIConstants::UIInviteClaim)) {
        // Ids 92 and 93 were cached just above, while 94 was not, so the window also gets an
        // invite whose member this sample does not supply.
        window->Init({92, 93, 94});
    }
});

}  // namespace
