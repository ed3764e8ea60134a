#pragma once

#include "ui/popups/ui_pop_windows.h"

struct TeamData;

// Finds teams by name, page by page. A tap outside keeps the window with its text and results; its close button
// discards it.
class TeamSearchController : public UIPopWindows {
    COMPONENT(TeamSearchController, UIPopWindows);

    // `onSuccess` gets null for a refusal; `onFail` runs for a failed transfer.
    void FetchTeamDatas(Callback<const std::optional<std::vector<std::shared_ptr<TeamData>>>&> onSuccess, Action onFail,
                        int page);
    void LoadTeamDatas(const std::shared_ptr<TeamData>& team);
    // A first page of results: they take the place of the last search's, and paging starts again.
    void ShowResults(const std::vector<std::shared_ptr<TeamData>>& teams);
    void OnClickSearch();
    void OnClickBtnClose() override;
    bool PoolUI() const override { return true; }

    Ref<RecycledList> scrollTeams;
    Ref<InputField> inputName;
    Ref<Button> btnSearch;
    Ref<Button> btnSearchDis;

    std::vector<std::shared_ptr<TeamData>> teamDatas;
    int teamPages = 0;
    Action closeCb;
    // A page is on its way: no second request for the list until it answers.
    bool pageInFlight = false;

protected:
    void Awake() override;

private:
    void UpdateSearchButtons();
    void BuildRow(int index);
    void RequestNextPage();
    void ShowTip(Ref<Node> at, const std::string& msg);
};
