/*
 * Holds the team, the invited player and the caller's callback from Init until the invite button
 * sends the message.
 */
#pragma once

#include "foundation/extensions/input_field_extensions.h"
#include "social/teams/team_data.h"
#include "ui/popups/ui_pop_windows.h"

// Invites another player into the player's team with a short message.
class UIInviteJoinTeamMsg : public UIPopWindows {
    COMPONENT(UIInviteJoinTeamMsg, UIPopWindows);

    using UIPopWindows::Init;
    // A null team leaves the picture and the name as they are, and the invite button then sends
    // nothing.
    void Init(const std::shared_ptr<TeamData>& team, int invitedUserId, Callback<bool> onFinish);
    void OnClickBtnEdit();

    Ref<Image> imgAvatar;
    Ref<Text> txtName;
    Ref<PlainInputFieldExtension> inputMsg;
    Ref<Button> btnInvite;
    Ref<Button> btnEdit;

    std::shared_ptr<TeamData> teamData;
    int inviteUserId = -1;
    Callback<bool> callBack;

protected:
    void Awake() override;

private:
    void OnClickInvite();
};
