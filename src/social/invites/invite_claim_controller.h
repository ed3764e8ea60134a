#pragma once

#include "social/teams/member_data.h"
#include "ui/popups/ui_pop_windows.h"

// One invited friend: the name once known, and the picture.
class InviteClaimItem : public Component {
    COMPONENT(InviteClaimItem, Component);

public:
    void Init(int id);
    void SetData(const std::shared_ptr<MemberData>& member);

    Ref<Image> imgAvatar;
    Ref<Text> txtName;
    Ref<Node> loadIndicator;
    int userId = 0;
    std::shared_ptr<MemberData> data;
};

// Pays the rewards for the friends who joined through the player's link.
class InviteClaimController : public UIPopWindows {
    COMPONENT(InviteClaimController, UIPopWindows);

public:
    using UIPopWindows::Init;
    void Init(const std::vector<int>& userIds);
    void UpdateInviteClaimItem();
    void UpdateMsgText();
    void OnClickBtnClaim();
    void OnClaim();
    void OnClickBtnClose() override;
    void OnClickBtnOutSide() override;

    Ref<Node> inviteClaimItem;
    Ref<Button> btnCollect;
    Ref<Text> txtMsg;
    Ref<ScrollView> scrollRect;
    std::vector<Ref<InviteClaimItem>> inviteClaimItems;
    std::vector<int> listInvitedIds;
    // A reply, good or bad, has come.
    bool onClaimSucess = false;

protected:
    void Start() override;

private:
    void CloseOrClaim();
    void CloseWindow();

    // A claim on its way blocks another; closing then only closes.
    bool claiming_ = false;
    // The friends' reward is the player's: it is never asked for again from this window.
    bool paid_ = false;
};
