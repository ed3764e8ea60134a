#pragma once

#include "social/guild_quest/guild_quest_ranking_data.h"
#include "social/guild_quest/guild_quest_requests.h"
#include "social/guild_quest/guild_quest_server_config.h"
#include "social/teams/social_tab_controller.h"
#include "social/teams/ui_social_top_team.h"
#include "ui/widgets/load_more_item.h"

struct APIResultBase;

// The team quest's rankings in the team window: the world's top teams, or those of the player's country, sorted on
// the device by quest score and then by help score, and loaded page by page as the list's end is pulled up.
class LeaderBoardController : public SocialTabController {
    COMPONENT(LeaderBoardController, SocialTabController);

    using UISocialTopTeamButton = UISocialTopTeam::UISocialTopTeamButton;
    using Rows = GuildQuestRows;

    void OnOpenTab(const std::shared_ptr<TeamData>& data) override;
    void OnClickBtnGlobal();
    void OnClickBtnCountry();
    void OnClickBtnSearch();
    void Init(bool globalTab);
    void NoInternet();
    void NoData();
    void ResetScrollView();
    // Redraws the shown rows, as team names arrive; the view stays where it is.
    void UpdateScrollView();
    void InitOrReloadScrollView(bool resetPos);
    void LoadTeamDataInfor(const Rows& rows);
    void LoadTeamDatas(int team_id);
    void LoadMoreGlobal();
    void LoadMoreCountry();

    // By quest score, then by help score, both highest first; rows equal in both keep their order.
    static void Sort(Rows& rows);

    UISocialTopTeamButton btnGlobal;
    UISocialTopTeamButton btnCountry;
    Ref<Button> btnSearch;
    Ref<Text> txtCountry;
    Ref<Node> noInternet;
    Ref<Node> noData;
    Ref<RecycledList> scrollView;

    std::optional<Rows> listGlobalData;
    std::optional<Rows> listCountryData;
    std::optional<Rows> currentData;
    std::shared_ptr<GuildQuestServerConfig> eventConfig;
    bool initScrollView = false;
    bool isGlobalTab = false;
    int globalDataPage = 0;
    int countryDataPage = 0;
    Shared<LoadMorePager> pager = Make<LoadMorePager>();
    // Set by a window that shows the board: the country label is then its own.
    bool countryLabelByWindow = false;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void BuildRow(int index);
    void LoadMore(bool global);
    void OnFirstPage(bool global, const std::shared_ptr<APIResultBase>& result);

    bool started_ = false;
};
