#pragma once

#include "engine/core/fresh_start.h"
#include "social/teams/member_data.h"
#include "ui/popups/ui_pop_windows.h"

class UISocialFriend;
struct APIResultBase;

// One friend in the list: rank or medal, name, stars, team or an invitation to the player's team.
class FriendItemController : public Component {
    COMPONENT(FriendItemController, Component);

public:
    void Init(const std::shared_ptr<MemberData>& data, int rank, bool isInvited, Ref<UISocialFriend> window);
    void OnClickBtnInvite();

    Ref<Button> btnInvite;
    Ref<Node> btnInviteDis;
    Ref<Node> imgNoTeam;
    Ref<Node> avatarRoot;
    Ref<Node> avatarNoTeam;
    Ref<Text> txtRank, txtName, txtStars, txtTeam;
    Ref<Image> imgAvatar, imgRank, imgRankNormal, imgTeam;
    std::vector<Sprite> medals;

    std::shared_ptr<MemberData> memberData;
    Ref<UISocialFriend> controller;
    // Where the invite's tip shows; the friends list of the window or page that owns the row.
    Ref<Node> tipAnchor;

protected:
    void Awake() override;
};

// The friends who play, ranked by stars, and the way to the lives exchange, to signing in and to the invite link.
class UISocialFriend : public UIPopWindows {
    COMPONENT(UISocialFriend, UIPopWindows);

public:
    using UIPopWindows::Init;
    void Init();
    void ResetData();
    void GetFriendList();
    void FetchInvitedUsers();
    void RefreshMemberData();
    void RefreshScrollView();
    void InitOrReloadScrollView();
    void OnGetItemByIndex(int index);
    void UpdateNotes();
    // Signs in with the social network when needed; `onReady` runs only for the account that the save knows.
    static void CheckLoginFaceBookStatus(Callback<bool> onReady);

    // Shared with the team window's friends page, which lists the same friends.
    // The friends whom the server lists by id, before the member cache gives their details.
    static std::vector<std::shared_ptr<MemberData>> FriendsFromIds(const std::vector<std::string>& ids);
    // Each friend with what the member cache knows of them, the most stars first.
    static std::vector<std::shared_ptr<MemberData>> FilledFromCache(std::vector<std::shared_ptr<MemberData>> friends);
    // The players whom the player's team has invited, handed to `done`; nobody without a team.
    static void FetchInvited(Callback<const std::optional<std::vector<int>>&> done);
    // The red dots of lives that friends asked for and of lives waiting to be accepted.
    static void ShowLivesNotes(Ref<Node> send, Ref<Node> accept);
    // Without a sign-in the connect note shows, without friends the invite note, else the lives buttons; true when
    // the list is to be filled.
    static bool ShowSignInState(Node& connectMsg, Node& inviteMsg, Node& buttons);

    void OnClickBtnLogin();
    void OnClickBtnInvite();
    void OnClickBtnInviteMessager();
    void OnClickBtnAsk();
    void OnClickBtnSend();
    void OnClickBtnAccept();

    void OnShow() override;

    // Outlive the window, and the ask window reads them.
    static inline std::vector<std::shared_ptr<MemberData>> currentFriendsData;
    static inline std::optional<std::vector<int>> listInvitedUsers;
    static inline const engine::FreshStart::Keep atLaunch{currentFriendsData, listInvitedUsers};

    Ref<RecycledList> scrollRect;
    Ref<Button> btnAsk, btnSend, btnAccept, btnLogin, btnInvite, btnInviteMessager;
    Ref<Node> sendHeartNote, acceptHeartNote;
    Ref<Node> connectFBMsg, inviteFriendMsg;
    Ref<Node> rootBtn;
    bool initScrollView = false;
    bool initData = false;

protected:
    void Awake() override;

private:
    void OpenLives(const char* path, bool closeSocial);
    void OnAfterLogin(const std::shared_ptr<APIResultBase>& result, bool loginCloud);
};
