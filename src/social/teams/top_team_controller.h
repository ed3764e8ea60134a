#pragma once

#include "engine/engine.h"
#include "social/teams/social_tab_controller.h"
#include "social/teams/team_data.h"

// One ranking of the top-teams page, loaded page by page as its end comes into view. A further page is asked once
// while it is on its way; the first is asked at each selection until it came.
class TopTeamListController : public Component {
    COMPONENT(TopTeamListController, Component);

    void Init();
    void FetchNewDatas();
    void LoadTeamDatas(const std::shared_ptr<TeamData>& team);

    Ref<RecycledList> scrollRect;
    std::vector<std::shared_ptr<TeamData>> teamDatas;
    int teamPages = 0;
    bool initData = false;

protected:
    // Asks for a page; none asks for the first.
    virtual void Request(
        std::optional<int> page,
        Callback<const std::optional<std::vector<std::shared_ptr<TeamData>>>&, const std::string&> done);

private:
    void InitScrollView();
    void ReloadScrollView();
    void BuildRow(int index);
    void Tip(const std::string& term);

    bool loading_ = false;
};

class TopGlobalController : public TopTeamListController {
    COMPONENT(TopGlobalController, TopTeamListController);
};

class TopCountryController : public TopTeamListController {
    COMPONENT(TopCountryController, TopTeamListController);

protected:
    void Request(
        std::optional<int> page,
        Callback<const std::optional<std::vector<std::shared_ptr<TeamData>>>&, const std::string&> done) override;
};

// The top-teams page of the team window: the world's and the player's country's rankings, and the way to search.
class TopTeamController : public SocialTabController {
    COMPONENT(TopTeamController, SocialTabController);

    void Init();
    void OnOpenTab(const std::shared_ptr<TeamData>& /*data*/) override { Init(); }
    void OnClickBtnGlobal();
    void OnClickBtnCountry();
    void OnClickBtnSearch();

    Ref<TopGlobalController> topGlobalCtrl;
    Ref<TopCountryController> topCountryCtrl;
    Ref<Button> btnGlobal;
    Ref<Button> btnSearch;
    Ref<Button> btnCountry;
    Ref<Text> txtGlobal;
    Ref<Text> txtCountry;
    Sprite spriteBtnSelect;
    Sprite spriteBtnDis;
    Color txtButtonTabColor_Select = Color::White();
    Color txtButtonTabColor_UnSelect = Color::White();

protected:
    void Awake() override;
    void Start() override;

private:
    void Select(bool global);
};
