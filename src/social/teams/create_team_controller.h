#pragma once

#include "engine/engine.h"
#include "social/teams/social_tab_controller.h"

struct TeamData;

// The page on which a player without a team founds one, for gems that are spent when the server has made it.
class CreateTeamController : public SocialTabController {
    COMPONENT(CreateTeamController, SocialTabController);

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
    void RefreshStarButtons();
    void ShowCreateTip(const std::string& term);
    void OnCreateReply(const std::shared_ptr<struct APIResultBase>& result);
    void CompleteFounding();
};
