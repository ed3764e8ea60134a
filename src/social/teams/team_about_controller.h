#pragma once

#include "social/teams/team_data.h"
#include "ui/popups/ui_pop_windows.h"
#include "ui/widgets/text_dot.h"

// The player's own team as its members see it, with the way out of it and, for the owner, into its editing.
class TeamAboutController : public UIPopWindows {
    COMPONENT(TeamAboutController, UIPopWindows);

    void OnShow() override;
    void FillData();
    void OnClickBtnLeave();
    void OnClickBtnEdit();

    Ref<Text> txtName;
    Ref<Text> txtDes;
    Ref<Text> txtMembers;
    // The four rows under the description: a label, a dotted leader and a value.
    TextDot txtType;
    TextDot txtScore;
    TextDot txtRequireStars;
    TextDot txtHelpPoints;
    Ref<Image> imgAvatar;
    Ref<Button> btnLeave;
    Ref<Button> btnEdit;
    std::shared_ptr<TeamData> teamData;

protected:
    void Awake() override;

private:
    void Leave(const Action& reopen);
};

// The owner's editing of the team: description, who can join, stars needed and badge. The name stays.
class TeamEditController : public UIPopWindows {
    COMPONENT(TeamEditController, UIPopWindows);

    void OnShow() override;
    void OnClickBtnClose() override;
    void OnClickBtnOutSide() override;
    void UpdateStarButtons();

    Ref<Text> txtType;
    Ref<Image> imgAvatar;
    Ref<Text> txtTeamName;
    Ref<InputField> inputDes;
    Ref<Button> btnAvatar;
    Ref<Button> btnConfirm;
    Ref<Button> btnNext;
    Ref<Button> btnPre;
    Ref<Button> btnAddStars;
    Ref<Button> btnMinusStars;
    Ref<Text> txtStars;
    Sprite spriteArrowDis;
    Sprite spriteArrowEna;
    std::shared_ptr<TeamData> teamData;

protected:
    void Awake() override;

private:
    void Fill();
    void ToggleType();
    void ChangeStars(int delta);
    void OnClickAvatar();
    void OnClickConfirm();
    void BackToTeam();
};
