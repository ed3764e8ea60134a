#pragma once

#include "engine/engine.h"
#include "social/teams/social_tab_controller.h"

struct TeamData;

// The page on which a player without a team founds one. Its gems leave in the frame of the tap, under a note that
// the server's answer settles: kept on its yes, given back on its no.
class CreateTeamController : public SocialTabController {
    COMPONENT(CreateTeamController, SocialTabController);

    // The gems held for a founding that the server has not answered yet.
    static constexpr const char* FOUNDING_NOTE_KEY = "team_found_gems";

    // Settles a note that no request of this launch still waits on, such as one left by a kill, against the team
    // that the server reports: the gems stay spent when the player now leads a team, and come back otherwise.
    static void SettleFoundingNote(const TeamData* team);

    void Init(const std::shared_ptr<TeamData>& data);
    void UpdateUi();
    void OnOpenTab(const std::shared_ptr<TeamData>& data) override;

    void OnClickCreate();
    void OnClickType();
    void OnClickStar(int step);
    void OnClickAvatar();

    Ref<InputField> inputName;
    Ref<InputField> inputDescription;
    Ref<Text> txtType;
    Ref<Button> btnTypeNext;
    Ref<Button> btnTypePrev;
    Ref<Text> txtStar;
    Ref<Button> btnStarAdd;
    Ref<Button> btnStarMinus;
    Sprite spriteArrowEna;
    Sprite spriteArrowDis;
    Ref<Image> imgAvatar;
    Ref<Button> btnAvatar;
    Ref<Button> btnCreate;
    Ref<Text> txtCost;
    Ref<Image> imgCost;

    std::shared_ptr<TeamData> teamData;

protected:
    void Awake() override;

private:
    void ShowType();
    void RefreshStarButtons();
    void ShowCreateTip(const std::string& term);
    // Books the answer whether or not the page is still there.
    static void OnCreateReply(const Ref<CreateTeamController>& self,
                              const std::shared_ptr<struct APIResultBase>& result);
    void CompleteFounding();
};
