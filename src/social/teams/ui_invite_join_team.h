#pragma once

#include "engine/engine.h"
#include "social/teams/invite_join_team_controller.h"

// A floating panel by a board's row with one button that invites that player into the team.
class UIInviteJoinTeam : public Component {
    COMPONENT(UIInviteJoinTeam, Component);

    void Init(int userToInvite) { invites.inviteUserId = userToInvite; }
    // Four world units to the right of the point.
    void SetPosition(Vec2 worldPoint);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    void FetchInvitingUserId(int userId, int teamId, Callback<const std::vector<int>*> onLoaded = nullptr) {
        invites.FetchInvitingUserId(userId, teamId, std::move(onLoaded));
    }
    bool IsInvitedUser(int id) const { return invites.IsInvitedUser(id); }
    void AddToInvitedUsers(int id) { invites.AddToInvitedUsers(id); }

    Ref<Button> btnInvite;
    InviteJoinTeamController invites;

protected:
    void Awake() override;
    void OnDisable() override { invites.inviteUserId = -1; }
    void OnDestroy() override { invites.inviteUserId = -1; }

private:
    void OnClickInvite();
};
