#pragma once

#include "engine/engine.h"

struct TeamData;

// A row of a team list: name, badge, members, score and place, with a detail button and a join button.
class TeamItemController : public Component {
    COMPONENT(TeamItemController, Component);

    // `rank` counts from 0; `callBack` is the list's detail action.
    void Init(const std::shared_ptr<TeamData>& data, int rank, Callback<const std::shared_ptr<TeamData>&> callBack);
    // Hidden on the row of the player's own team.
    void UpdateJoinButton();

    Ref<Text> txtName;
    Ref<Text> txtMembers;
    Ref<Image> imgAvatar;
    Ref<Text> txtScore;
    std::vector<Sprite> medals;
    Ref<Image> imgRank;
    Ref<Text> txtRank;
    Ref<Button> btnJoin;
    Ref<Button> btnDetails;

    std::shared_ptr<TeamData> teamData;
    int rank = 0;
    Callback<const std::shared_ptr<TeamData>&> callBack;

protected:
    void Awake() override;

private:
    void OnClickDetails();
};
