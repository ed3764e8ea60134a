#pragma once

#include "engine/engine.h"
#include "social/guild_quest/guild_quest_ranking_data.h"
#include "social/teams/member_data.h"
#include "social/teams/social_tab_controller.h"
#include "social/teams/team_data.h"

class TeamModeratorController;

// The members' page of the team window: the members by rank, the team's header, the way to its about window, and
// the bubble from which the owner and the moderators manage a member.
class MyTeamController : public SocialTabController, public PressHandler {
    COMPONENT(MyTeamController, SocialTabController);

    void Init();
    void OnOpenTab(const std::shared_ptr<TeamData>& data) override;
    void ResetData() override;
    void ResetInit() override { initTeamData = false; }
    void OnCloseTab() override { HideModeratorPanel(); }
    void ForceUpdateScoreEvent();
    void HideModeratorPanel();
    // A press anywhere else on the page closes the bubble.
    void OnPointerDown(const Pointer&) override { HideModeratorPanel(); }
    // Shows the members that the server reported for the team.
    void ShowMembers(const std::shared_ptr<TeamData>& team, std::vector<std::shared_ptr<MemberData>> members);
    // Which management buttons the player gets for a member, or no panel at all.
    void OnClickMember(const std::shared_ptr<MemberData>& member, Vec2 rowPosition);

    Ref<TeamModeratorController> moderatorPanel;
    Ref<RecycledList> scrollMember;
    Ref<Text> txtMembers;
    Ref<Button> btnInvite;
    Ref<Button> btnTopTeam;
    Ref<Text> txtName;
    Ref<Button> btnAbout;
    Ref<Image> imgAvatar;

    std::vector<std::shared_ptr<MemberData>> memberDatas;
    std::shared_ptr<TeamData> teamDatas;
    bool initTeamData = false;
    bool initScrollView = false;
    // The member the bubble showed when a finger came down on the list, which hides it; a tap on that same member's
    // row then leaves it closed.
    int pressedTarget = 0;

protected:
    void Awake() override;
    void Start() override;

private:
    void UpdateUI();
    void ShowList();
    void MergeScores(const GuildQuestRows& rows);
    void BuildRow(int index);
    void OnClickBtnAbout();
    void OnClickBtnTopTeam();
    void Tip(const std::string& term);
};
