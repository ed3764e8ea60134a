/*
 * Lets a player assign, unassign or kick one team member, with a confirmation before the request
 * goes out. Init stores the ids and the name, a button leads to Confirm, and the agreeing answer
 * calls Send, which reads the ids only then. Disabling the bubble clears those ids, so Init has to
 * run again before the next use. The page given to InitParent is rebuilt after a success and
 * carries the error tip after a failure.
 */
#include "social/teams/team_moderator_controller.h"

#include "data/rules/game_utils.h"
#include "social/teams/api.h"
#include "social/teams/my_team_controller.h"
#include "social/teams/social_controller.h"
#include "ui/facade/ui_utils.h"
#include "ui/message_box/message_box_data.h"
#include "ui/tips/tip_text.h"

COMPONENT_FIELDS(TeamModeratorController, btnRoot, imgBubble, btnAssign, btnAssignDis, btnUnassign, btnDelete,
                 btnDeleteDis);

void TeamModeratorController::Awake() {
    if (btnAssign) btnAssign->onClick.Add(this, [this] { Confirm(Action::Assign); });
    // This button never reaches Confirm; a click only explains in a tip why nobody can be
    // assigned.
    if (btnAssignDis)
        btnAssignDis->onClick.Add(this, [this] {
            TipText::Create(&btnAssignDis->node(), TipDirection::Up, "Social/max_moderator_msg", {.textWidth = 350});
        });
    if (btnUnassign) btnUnassign->onClick.Add(this, [this] { Confirm(Action::Unassign); });
    if (btnDelete) btnDelete->onClick.Add(this, [this] { Confirm(Action::Kick); });
}

void TeamModeratorController::OnDisable() {
    Reset();
}

void TeamModeratorController::OnDestroy() {
    Reset();
}

void TeamModeratorController::Reset() {
    // Only the ids are cleared; the name stays until the next Init, and the page link is kept.
    teamId = targetUserId = userId = 0;
}

void TeamModeratorController::Init(int actingUserId, int team, int targetUser, const std::string& name) {
    userId = actingUserId;
    teamId = team;
    targetUserId = targetUser;
    fullName = name;
}

void TeamModeratorController::SetUi(bool activeBtnAssign, bool activeBtnAssignDis, bool activeBtnUnassign,
                                    bool activeBtnDelete, bool activeBtnDeleteDis) {
    btnAssign->SetActive(activeBtnAssign);
    btnAssignDis->SetActive(activeBtnAssignDis);
    btnUnassign->SetActive(activeBtnUnassign);
    btnDelete->SetActive(activeBtnDelete);
    btnDeleteDis->SetActive(activeBtnDeleteDis);
    int shown = 0;
    // Counts the flags just set above, so this loop has to follow the SetActive calls.
    for (const Ref<Button>& button : {btnAssign, btnAssignDis, btnUnassign, btnDelete, btnDeleteDis}) {
        if (button->IsActiveSelf()) ++shown;
    }
    // With no button shown the bubble keeps its last width.
    if (shown == 0) return;
    const Vec2 size = imgBubble->node().Size();
    // One button gives a width of 180, two or more give 350; the height is kept.
    imgBubble->node().SetSize({shown == 1 ? bubble1ButtonWidth : bubble2ButtonWidth, size.y});
}

void TeamModeratorController::SetPos(Vec2 worldPosition) {
    node().SetPosition({worldPosition.x + 4, worldPosition.y});
    node().SetLocalZ(0);
}

void TeamModeratorController::Confirm(Action action) {
    MessageBoxData box;
    box.revertBtn = true;
    box.msgI18n_params = {{"NAME", fullName}};
    box.titleI18n_params = {{"NAME", fullName}};
    // The answer may come after the bubble is gone, so the callback tests this reference before it
    // sends.
    const Ref<TeamModeratorController> self = this;
    const auto send = [self, action] {
        if (self) self->Send(action);
    };
    switch (action) {
        case Action::Assign:
            box.title = "Social/assign_moderator_title";
            box.message = "Social/assign_moderator_confirm";
            box.yesText = "Yes";
            box.noText = "No";
            box.chooseYes = send;
            break;
        case Action::Unassign:
            box.title = "Social/unassign_moderator_title";
            box.message = "Social/unassign_moderator_confirm";
            // For unassign and kick the labels are swapped: "Yes" sits on the box's no button, so
            // the request hangs on chooseNo. Labels and callback must change together, or a tap on
            // "No" would send it.
            box.yesText = "No";
            box.noText = "Yes";
            box.chooseNo = send;
            break;
        case Action::Kick:
            box.title = "Social/remove_player_title";
            box.message = "Social/kick_member_confirm_msg";
            box.yesText = "No";
            box.noText = "Yes";
            box.chooseNo = send;
            break;
    }
    UIUtils::ShowMsgBox(box);
}

void TeamModeratorController::Send(Action action) {
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    const Ref<MyTeamController> page = myTeam;
    // The load indicator sits over the member list, or at the origin when there is no page.
    const Vec2 at = page ? page->scrollMember->node().Position() : Vec2{};
    UIUtils::ShowLoadIndicator(5, {}, at, {}, true);
    const Ref<TeamModeratorController> self = this;
    // Shared by the three requests. It holds the page apart from the bubble, so the page is
    // refreshed even if the bubble no longer exists.
    const auto done = [self, page](bool success, const std::string& error) {
        UIUtils::HideLoadIndicator();
        if (self) self->SetActive(false);
        if (!page) return;
        if (success) {
            // ResetInit goes before Init, so that the page is set up anew with the changed member.
            page->ResetInit();
            page->Init();
            return;
        }
        // The tip is anchored to the page's list because the bubble has just been hidden.
        TipText::Create(&page->scrollMember->node(), TipDirection::Up, error, {.textWidth = 400});
    };
    switch (action) {
        case Action::Assign:
            // The order is target, team, acting user. All three are ints, so a swap would compile
            // and name the wrong player.
            return API::AssignModerator(targetUserId, teamId, userId, done);
        case Action::Unassign:
            return API::UnAssignModerator(targetUserId, teamId, userId, done);
        case Action::Kick:
            return API::KickMember(targetUserId, teamId, userId, done);
    }
}
