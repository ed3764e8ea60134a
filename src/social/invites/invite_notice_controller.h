#pragma once

#include "social/teams/member_data.h"
#include "ui/popups/ui_pop_windows.h"

class InviteClaimItem;
struct APIResultBase;

// Tells a player on a device login who invited them, and offers to sign in.
class InviteNoticeController : public UIPopWindows {
    COMPONENT(InviteNoticeController, UIPopWindows);

public:
    using UIPopWindows::Init;
    void Init(const std::shared_ptr<MemberData>& userInviteMe);
    void OnClickBtnConnect();

    Ref<Image> imgAvatar;
    Ref<Button> btnConnect;
    Ref<InviteClaimItem> inviteItem;
    std::shared_ptr<MemberData> data;

protected:
    void Start() override;

private:
    void OnLoginEvent(const std::shared_ptr<APIResultBase>& result, bool loginCloud);
};
