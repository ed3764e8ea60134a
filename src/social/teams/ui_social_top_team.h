#pragma once

#include "social/teams/team_data.h"
#include "ui/popups/ui_pop_windows.h"
#include "ui/widgets/load_more_item.h"

// The rankings as a window of their own: the world's and the country's top teams in one list that loads its next page
// when its end is pulled up and let go. It closes once the player is in a team.
class UISocialTopTeam : public UIPopWindows {
    COMPONENT(UISocialTopTeam, UIPopWindows);

    // A list selector: its look while chosen, and while the other is.
    struct UISocialTopTeamButton {
        Ref<Button> button;
        Sprite spriteSelected;
        Sprite spriteDisabled;
        FIELDS(button, spriteSelected, spriteDisabled);

        void Select() const;
        void UnSelect() const;
    };

    void OnShow() override;
    void OnClickBtnGlobal();
    void OnClickBtnCountry();
    void OnClickBtnSearch();
    using UIPopWindows::Init;
    void Init(bool globalTab);
    void LoadTeamDatas(const std::shared_ptr<TeamData>& team);

    UISocialTopTeamButton btnGlobal;
    UISocialTopTeamButton btnCountry;
    Ref<Button> btnSearch;
    Ref<Text> txtCountry;
    Ref<RecycledList> scrollView;

    std::optional<std::vector<std::shared_ptr<TeamData>>> listGlobalData;
    std::optional<std::vector<std::shared_ptr<TeamData>>> listCountryData;
    std::vector<std::shared_ptr<TeamData>> currentData;
    bool initScrollView = false;
    bool isGlobalTab = false;
    int globalDataPage = 0;
    int countryDataPage = 0;
    Shared<LoadMorePager> pager;

protected:
    void Start() override;

private:
    void InitOrReloadScrollView(bool resetPos);
    void ResetScrollView();
    void BuildRow(int index);
    void LoadMore(bool global);
};
