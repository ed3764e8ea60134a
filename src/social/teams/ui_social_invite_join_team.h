#pragma once

#include "social/teams/team_data.h"
#include "ui/popups/ui_pop_windows.h"

// The teams that invited the player, one at a time, and the joining of the one chosen.
class UISocialInviteJoinTeam : public UIPopWindows {
    COMPONENT(UISocialInviteJoinTeam, UIPopWindows);

    // Shows the team at the current place, kept within the list; an empty list closes the window.
    using UIPopWindows::Init;
    void Init(const std::vector<std::shared_ptr<TeamData>>& teams);
    void OnClickBtnClose() override;
    void OnClickBtnOutSide() override {}

    Ref<Image> imgAvatar;
    Ref<Text> txtName;
    Ref<Text> txtMsg;
    Ref<Text> txtCount;
    Ref<Button> btnNext;
    Ref<Button> btnPrevious;
    Ref<Button> btnAccept;
    Ref<Button> btnInfo;
    Ref<Button> btnDontShow;
    Ref<Node> checkDontShow;

    std::vector<std::shared_ptr<TeamData>> listTeamOffer;
    int currentTeamIdx = 0;
    std::shared_ptr<TeamData> currentData;
    bool isCallBack = false;

protected:
    void Awake() override;

private:
    void ShowTeam();
    void Move(int by);
    void OnClickInfo();
    void OnClickAccept();
    void OnJoined();
};
