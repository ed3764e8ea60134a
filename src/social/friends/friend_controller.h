#pragma once

#include "engine/core/fresh_start.h"
#include "social/teams/member_data.h"
#include "social/teams/social_tab_controller.h"

struct APIResultBase;

// The friends as a page of the team window. It follows the friends window, keeps its own lists, and hands the
// player back to the team window after a lives window.
class FriendController : public SocialTabController {
    COMPONENT(FriendController, SocialTabController);

public:
    void Init();
    void ResetData() override;
    void GetFriendList();
    void FetchInvitedUsers();
    void RefreshMemberData();
    void RefreshScrollView();
    void InitOrReloadScrollView();
    void OnGetItemByIndex(int index);
    void UpdateNotes();

    void OnClickBtnLogin();
    void OnClickBtnInvite();
    void OnClickBtnInviteMessager();
    void OnClickBtnAsk();
    void OnClickBtnSend();
    void OnClickBtnAccept();

    static inline std::vector<std::shared_ptr<MemberData>> memberDatas;
    static inline std::optional<std::vector<int>> listInvitedUsers;
    static inline const engine::FreshStart::Keep atLaunch{memberDatas, listInvitedUsers};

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
    void OpenLives(const char* path);
    void OnAfterLogin(const std::shared_ptr<APIResultBase>& result, bool loginCloud);
};
