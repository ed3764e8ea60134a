#pragma once

#include "engine/engine.h"
#include "platform/social_network.h"
#include "server/social_platform/fb_app_request_data.h"

struct FBFriendData {
    std::string id;
    std::string name;
    FIELDS(id, name);
};

// The game's side of the social network: sign-in, the profile, friends, and the requests that carry lives.
class FacebookManager : public Object {
public:
    using Done = platform::SocialNetwork::Done;
    using AppRequests = std::optional<std::vector<FBAppRequestData>>;

    void Init();
    void SetAdvertiserTrackingEnabled();

    bool IsLoggedIn() const;
    void OnSignIn(Done callBack);
    void OnSignOut();
    // Answers with the profile, which is null after a failure, and the error.
    void OnGetFBInfo(Callback<const Json&, const std::string&> callBack);

    static std::string GetAvatarUrl(const std::string& userId);

    void OnGetFBFriend(const std::string& nextPage, Callback<const Json&> callBack);
    // Appends the friends of every page from the cursor on. `onFinish` runs after a failure too.
    void GetAllFBFriend(const std::string& nextPage, Action onFinish);
    void ClearFriendDatas();
    int GetFBFriendCount() const;
    std::string FBFriendListToJson() const;
    // Keeps a page's friends and gives the cursor to go on from, or nothing when the walk is over.
    std::optional<std::string> AppendFriendPage(const Json& page);

    void GetAppRequestsResult(Done callBack);
    // Answers with no list after a failure.
    void GetAppRequestsData(Callback<const AppRequests&> callBack);
    void HasAskHeartRequest(Callback<bool> callBack);
    void HasSendHeartRequest(Callback<bool> callBack);
    void DeleteAppRequest(const std::string& appRequestId, Done callBack);

    void Invite();
    void ShareLink();
    static std::string GetSavePath();

    std::vector<FBFriendData> fbFriendDatas;

private:
    void HasRequest(std::string type, Callback<bool> callBack);
    void InviteAll();
    static void AppInviteCallback(const platform::SocialResult& result);
};
