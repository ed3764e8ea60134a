/*
 * Wraps the social network's calls and turns raw replies into JSON, friend lists and yes-or-no
 * answers. Queries answer through callbacks, and failed or malformed replies become null or an
 * absent list before callers see them. Friends are collected page by page into fbFriendDatas, with
 * their count mirrored in the preferences. The questions about lives go through HasRequest, which
 * fetches the app requests anew each time and looks at their payloads.
 */
#include "server/social_platform/facebook_manager.h"

#include "engine/io/files.h"
#include "engine/io/settings.h"
#include "platform/device.h"
#include "server/api/api_result_base.h"

namespace {

using platform::SocialNetwork;
using platform::SocialResult;

constexpr const char* API_GET_FB_INFO = "me?fields=name,id,picture.height(256),email,friends";
// The placeholder takes the page cursor; an empty one asks for the first page.
constexpr const char* API_GET_FB_FRIENDS = "me/friends?field=email,id,name&after={0}";
constexpr const char* kFriendCountKey = "fb_friends_count";
// Checked after a whole page has been added, so the list can pass it: 490 friends and a page of 25
// make 515, and the walk stops there.
constexpr int kMostFriends = 500;
const std::vector<std::string> LOGIN_PERMISSION = {"public_profile", "user_friends"};

void Get(std::string_view path, SocialNetwork::Done done) {
    SocialNetwork::Get().Query(path, SocialNetwork::Method::Get, done);
}

// Null for a reply that failed or is malformed.
Json ObjectOf(const SocialResult& result) {
    try {
        return result.Succeeded() ? ParseJsonObject(result.raw) : Json();
    } catch (const JsonError&) {
        return {};
    }
}

FacebookManager::AppRequests AppRequestsOf(const SocialResult& result) {
    // An absent list means an error or an unreadable reply, which keeps it apart from a list that
    // is present but empty.
    if (!result.error.empty()) return std::nullopt;
    try {
        return FromJson<FacebookManager::AppRequests>(ParseJsonObject(result.raw)["data"]);
    } catch (const JsonError& error) {
        Log::Error(Format("GetAppRequestsData : {}", error.what()));
        return std::nullopt;
    }
}

}  // namespace

void FacebookManager::Init() {
    // When the network is already initialized, this just activates the app; tracking is set on the
    // first-time path below.
    if (SocialNetwork::Get().IsInitialized()) return SocialNetwork::Get().ActivateApp();
    SocialNetwork::Get().Initialize(Bind([this] {
        // The callback running does not prove success, so the state is asked again before the
        // network is used.
        if (!SocialNetwork::Get().IsInitialized()) return;
        SocialNetwork::Get().ActivateApp();
        SetAdvertiserTrackingEnabled();
    }));
}

void FacebookManager::SetAdvertiserTrackingEnabled() {
    if (SocialNetwork::Get().IsInitialized()) SocialNetwork::Get().SetAdvertiserTracking(true);
}

bool FacebookManager::IsLoggedIn() const {
    return SocialNetwork::Get().IsLoggedIn();
}

void FacebookManager::OnSignIn(Done callBack) {
    SocialNetwork::Get().LogIn(LOGIN_PERMISSION, callBack);
}

void FacebookManager::OnSignOut() {
    SocialNetwork::Get().LogOut();
}

void FacebookManager::OnGetFBInfo(Callback<const Json&, const std::string&> callBack) {
    // The error is passed on as the network gave it. A reply that merely fails to parse therefore
    // gives a null profile without an error text being added for it.
    Get(API_GET_FB_INFO, [callBack](const SocialResult& result) { callBack(ObjectOf(result), result.error); });
}

std::string FacebookManager::GetAvatarUrl(const std::string& userId) {
    // The id becomes one segment of the path, so it is escaped: a slash inside it would otherwise
    // split it in two.
    return Format("{}/{}/picture?type=square&height=256&width=256", Settings::Get("social_graph_url"),
                  Strings::UrlEscape(userId));
}

void FacebookManager::OnGetFBFriend(const std::string& nextPage, Callback<const Json&> callBack) {
    Get(Format(API_GET_FB_FRIENDS, nextPage), [callBack](const SocialResult& result) { callBack(ObjectOf(result)); });
}

void FacebookManager::GetAllFBFriend(const std::string& nextPage, Action onFinish) {
    // Each page is asked for from the callback of the one before, since its cursor comes from
    // there. Pages are appended without a check for duplicates, so a new walk from the start needs
    // ClearFriendDatas first.
    OnGetFBFriend(nextPage, Bind([this, onFinish](const Json& page) {
                      const std::optional<std::string> cursor = AppendFriendPage(page);
                      if (!cursor) return onFinish();
                      GetAllFBFriend(*cursor, onFinish);
                  }));
}

std::optional<std::string> FacebookManager::AppendFriendPage(const Json& page) {
    // Having no paging at all differs from paging without a cursor: the first still has its
    // friends read below and then ends the walk, the second ends it at once.
    const bool paged = page.Has("paging");
    const Json& cursor = page["paging"]["cursors"]["after"];
    // A page whose paging names no cursor to go on from ends the walk unread.
    if (paged && cursor.IsNull()) return std::nullopt;
    // This also ends the walk after a failed query, whose null page has neither paging nor
    // friends.
    if (page["data"].Items().empty()) return std::nullopt;

    for (const Json& entry : page["data"].Items())
        fbFriendDatas.push_back({JsonText(entry["id"]), JsonText(entry["name"])});
    // Saved after each page, so a walk that breaks off still leaves the count of the friends kept
    // so far.
    Prefs::SetInt(kFriendCountKey, Count(fbFriendDatas));
    // Going on without paging would fetch the first page over and over, each time adding its friends again.
    if (!paged || Count(fbFriendDatas) >= kMostFriends) return std::nullopt;
    return JsonText(cursor);
}

void FacebookManager::ClearFriendDatas() {
    fbFriendDatas.clear();
    // GetFBFriendCount reads the preference, not the list, so both must be reset together.
    Prefs::SetInt(kFriendCountKey, 0);
}

int FacebookManager::GetFBFriendCount() const {
    // The count outlives the list: after a restart it can be above zero while fbFriendDatas is
    // still empty.
    return Prefs::GetInt(kFriendCountKey);
}

std::string FacebookManager::FBFriendListToJson() const {
    // No friends give an empty text, not "[]". Friends with the ids 7 and 9 give an array of the
    // two texts "7" and "9".
    if (fbFriendDatas.empty()) return {};
    Json ids;
    for (const FBFriendData& entry : fbFriendDatas) ids.Append(entry.id);
    return ids.Write();
}

void FacebookManager::GetAppRequestsResult(Done callBack) {
    Get("/me/apprequests?limit=1000", callBack);
}

void FacebookManager::GetAppRequestsData(Callback<const AppRequests&> callBack) {
    GetAppRequestsResult([callBack](const SocialResult& result) { callBack(AppRequestsOf(result)); });
}

void FacebookManager::HasAskHeartRequest(Callback<bool> callBack) {
    HasRequest("ask_lives", callBack);
}

void FacebookManager::HasSendHeartRequest(Callback<bool> callBack) {
    HasRequest("send_lives", callBack);
}

void FacebookManager::HasRequest(std::string type, Callback<bool> callBack) {
    // The type is captured by value because the answer can arrive after HasRequest has returned.
    GetAppRequestsData([type, callBack](const AppRequests& requests) {
        const auto isWanted = [&](const FBAppRequestData& request) {
            // A malformed payload reads as one with an empty type, so it matches neither kind of
            // request and does not stop the search.
            return request.TryParseRequestInfo().type == type;
        };
        // Without a list the answer is false, so callers cannot tell a failed query from having no
        // such request.
        callBack(requests && AnyOf(*requests, isWanted));
    });
}

void FacebookManager::DeleteAppRequest(const std::string& appRequestId, Done callBack) {
    // The id is the whole path of the query, so an empty one sends nothing, and `callBack` is then
    // not run.
    if (!appRequestId.empty()) SocialNetwork::Get().Query(appRequestId, SocialNetwork::Method::Delete, callBack);
}

void FacebookManager::Invite() {
    if (IsLoggedIn()) return InviteAll();
    SocialNetwork::Get().LogIn({"public_profile", "email", "user_friends"}, Bind([this](const SocialResult& result) {
                                   // A lack of error is not enough: the session itself must be
                                   // there before the friends are queried.
                                   if (result.error.empty() && IsLoggedIn()) InviteAll();
                               }));
}

void FacebookManager::InviteAll() {
    Get("/me/invitable_friends", [](const SocialResult& result) {
        platform::AppRequest invitation{.title = "Invite Friends", .message = "Come and cook with me!"};
        const Json friends = ObjectOf(result);
        // After a failed query there are no entries, and the request goes out with an empty `to`.
        for (const Json& entry : friends["data"].Items()) invitation.to.push_back(JsonText(entry["id"]));
        SocialNetwork::Get().SendAppRequest(invitation, &AppInviteCallback);
    });
}

void FacebookManager::AppInviteCallback(const SocialResult& result) {
    if (result.Succeeded()) Log::Info(result.raw);
}

void FacebookManager::ShareLink() {
    SocialNetwork::Get().ShareLink(Settings::Get("store_page_url"), platform::Device::Get().Info().productName,
                                   "Let's Play Velmora", Settings::Get("share_picture_url"), nullptr);
}

std::string FacebookManager::GetSavePath() {
    return Files::Join(Files::DataFolder(), "user_datas");
}
