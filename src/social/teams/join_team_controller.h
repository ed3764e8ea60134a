#pragma once

#include "engine/engine.h"
#include "social/teams/social_tab_controller.h"

struct TeamData;

// The page of teams the server suggests to a player without one, with the way into the search.
class JoinTeamController : public SocialTabController {
    COMPONENT(JoinTeamController, SocialTabController);

    // Loads the suggestions once; a failed load tries again at the next showing.
    void Init();
    void OnOpenTab(const std::shared_ptr<TeamData>& data) override;
    // Fetches a team and opens its detail window.
    void LoadTeamDatas(const std::shared_ptr<TeamData>& team);

    Ref<RecycledList> scrollRect;
    Ref<Button> btnSearch;
    Ref<Button> btnTopTeam;

    std::vector<std::shared_ptr<TeamData>> teamDatas;
    bool initData = false;
    bool scrollViewInited = false;

protected:
    void Awake() override;

private:
    void ShowList();
    void OnClickSearch();
    void ShowTip(const std::string& msg);
};
