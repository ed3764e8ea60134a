#pragma once

#include "social/teams/member_data.h"
#include "social/teams/team_data.h"
#include "ui/popups/ui_pop_windows.h"
#include "ui/widgets/text_dot.h"

// One team as another player sees it, from which they join it, ask to join it, or withdraw their request.
class TeamDetailController : public UIPopWindows {
    COMPONENT(TeamDetailController, UIPopWindows);

    // Opens the window on a team that was just fetched; `onClosed` runs when it closes.
    static Ref<TeamDetailController> Open(const std::shared_ptr<TeamData>& team,
                                          const std::vector<std::shared_ptr<MemberData>>& members,
                                          Action onClosed = {});
    // Asks the server for a ranked team and its members. With the team, `open` shows the detail; refused, the server's
    // words tip up from `anchor`; a request that never arrived does nothing, its indicator going by itself.
    using OpenFetched =
        std::function<void(const std::shared_ptr<TeamData>&, const std::vector<std::shared_ptr<MemberData>>&)>;
    static void FetchAndOpen(int teamId, Ref<Node> anchor, OpenFetched open);

    void SetData(const std::shared_ptr<TeamData>& team, const std::vector<std::shared_ptr<MemberData>>& members,
                 int event_id);
    void HideAllButtons();
    void UpdateUi();
    void NeedCheckJoinTeam();
    void OnClickJoin();
    void OnClickCancel();

    Ref<RecycledList> scrollMembers;
    Ref<Node> flyText;
    Ref<Image> imgLeague;
    Ref<Text> txtLeague;
    Ref<Button> btnLeague;
    Ref<Node> leagueInfor;
    Ref<Node> leagueRoot;
    Ref<Button> btnJoin;
    Ref<Node> txtJoin;
    Ref<Node> txtJoinDis;
    Sprite spriteButtonEnable;
    Sprite spriteButtonDisable;
    Ref<Button> btnCancel;
    Ref<Image> imgAvatar;
    Ref<Text> txtName;
    Ref<Text> txtDes;
    Ref<Text> txtMembers;
    // The four rows under the description: a label, a dotted leader and a value.
    TextDot txtType;
    TextDot txtScores;
    TextDot txtRequireStars;
    TextDot txtHelpHeart;

    std::shared_ptr<TeamData> teamData;
    std::vector<std::shared_ptr<MemberData>> memberDatas;
    std::vector<std::shared_ptr<MemberData>> sortedMemberDatas;

protected:
    void Awake() override;

private:
    bool IsOwnTeam() const;
    void SendJoin();
    void OnTeamDataChanged();
    void ShowButtonTip(const Ref<Button>& button, const std::string& term);
};
