#pragma once

#include "ui/popups/ui_pop_windows.h"

// What a friend who joins through the link brings, and the ways to share the link.
class InviteFriendController : public UIPopWindows {
    COMPONENT(InviteFriendController, UIPopWindows);

public:
    using UIPopWindows::Init;
    void Init();
    void OnClickBtnMessager();
    void OnClickBtnInvite();
    void OnClickBtnTwitter();
    void OnClickBtnFacebook();
    void OnShow() override;
    void OnClickBtnClose() override;
    void OnClickBtnOutSide() override;

    Ref<Button> btnMessager;
    Ref<Button> btnInvite;
    Ref<Node> rewardsRoot;
    Ref<Node> rewardItem;

protected:
    void Start() override;

private:
    void Track(const char* event);
    bool filled_ = false;
};
