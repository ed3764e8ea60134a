#pragma once

#include "engine/engine.h"

class MyTeamController;

// The bubble of the my-team page from which the owner and the moderators manage a member. It confirms each action
// in a message box; the server checks the right to it.
class TeamModeratorController : public Component {
    COMPONENT(TeamModeratorController, Component);

    static constexpr float bubble1ButtonWidth = 180;
    static constexpr float bubble2ButtonWidth = 350;

    void Init(int actingUserId, int team, int targetUser, const std::string& name);
    void SetUi(bool activeBtnAssign, bool activeBtnAssignDis, bool activeBtnUnassign, bool activeBtnDelete,
               bool activeBtnDeleteDis);
    // Four world units to the right of the row.
    void SetPos(Vec2 worldPosition);
    void InitParent(Ref<MyTeamController> page) { myTeam = page; }
    void Reset();

    Ref<Node> btnRoot;
    Ref<Image> imgBubble;
    Ref<Button> btnAssign;
    Ref<Button> btnAssignDis;
    Ref<Button> btnUnassign;
    Ref<Button> btnDelete;
    Ref<Button> btnDeleteDis;

    int userId = 0;
    int teamId = 0;
    int targetUserId = 0;
    std::string fullName;
    Ref<MyTeamController> myTeam;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    enum class Action { Assign, Unassign, Kick };
    void Confirm(Action action);
    void Send(Action action);
};
