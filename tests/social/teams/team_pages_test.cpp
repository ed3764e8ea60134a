#include "data/currency/data_currency.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "engine/render/camera.h"
#include "foundation/events/event_manager.h"
#include "harness/layout_check.h"
#include "server/login/data_login_utils.h"
#include "server/online_test.h"
#include "social/guild_quest/guild_quest_manager.h"
#include "social/guild_quest/guild_quest_server_config.h"
#include "social/leaderboards/leader_board_controller.h"
#include "social/teams/member_data.h"
#include "social/teams/my_team_controller.h"
#include "social/teams/social_avatar_controller.h"
#include "social/teams/social_btn.h"
#include "social/teams/social_controller.h"
#include "social/teams/social_manager.h"
#include "social/teams/social_tab_data.h"
#include "social/teams/team_about_controller.h"
#include "social/teams/team_detail_controller.h"
#include "social/teams/team_moderator_controller.h"
#include "social/teams/top_team_controller.h"
#include "social/teams/ui_social_invite_join_team.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "ui/tips/tip_text.h"

namespace {

constexpr int kMe = 40;

std::shared_ptr<MemberData> Member(int id, int role = 0) {
    auto member = std::make_shared<MemberData>();
    member->id = id;
    member->name = Format("Cook {}", id);
    member->member_role = role;
    return member;
}

std::shared_ptr<TeamData> Team(int id, int owner, int role = 0) {
    return std::make_shared<TeamData>(TeamData{
        .id = id, .name = "Spoons", .owner_id = owner, .join_status = JOIN_TEAM_STATUS::JOINED, .member_role = role});
}

// The room between the members' icon beside a count and the count's first figure, in screen pixels.
float RoomBeforeTheCount(Node& count) {
    for (const Ref<Node>& sibling : count.Parent()->Children()) {
        const Ref<Image> icon = sibling->GetComponent<Image>();
        if (!icon || icon->sprite.FullName() != "common/friends") continue;
        return Camera::ScreenRect(count).min.x - Camera::ScreenRect(*sibling).max.x;
    }
    ADD_FAILURE() << "no members' icon beside " << count.Path();
    return 0;
}

// Each row's dots start where its label ends and stop before its value, and are nothing but dots.
void ExpectDottedRows(std::initializer_list<const TextDot*> rows) {
    for (const TextDot* row : rows) {
        SCOPED_TRACE(TextOf(row->txtBegin->node()));
        const Rect label = Camera::ScreenRect(row->txtBegin->node());
        const Rect dots = Camera::ScreenRect(row->txtDot->node());
        const Rect value = (Camera::View() * row->txtEnd->node().WorldTransform()).Bounds(row->txtEnd->TextBounds());
        EXPECT_NEAR(dots.min.x, label.max.x, 1);
        EXPECT_LE(dots.max.x, value.min.x + 1);
        const std::string leader = TextOf(row->txtDot->node());
        EXPECT_FALSE(leader.empty());
        EXPECT_EQ(leader.find_first_not_of('.'), std::string::npos) << leader;
        const Rect drawn = (Camera::View() * row->txtDot->node().WorldTransform()).Bounds(row->txtDot->TextBounds());
        EXPECT_LE(drawn.max.x, value.min.x + 1) << "the dots run into the value";
    }
}

class TeamPages : public OnlineTest {
protected:
    TeamPages() { DataLoginUtils::SetSyncUserId(kMe); }

    static Ref<MyTeamController> OpenMyTeam(const std::shared_ptr<TeamData>& team) {
        SocialManager::Instance()->m_teamData = team;
        UIUtils::OpenSocial(SOCIAL_TAB::MY_TEAM);
        Settle();
        return SocialController::Instance()->FindPage(SOCIAL_TAB::MY_TEAM).As<MyTeamController>();
    }
};

}  // namespace

// Which buttons the bubble offers: the owner manages anyone, a moderator only plain members, a member nobody.
TEST_F(TeamPages, TheBubbleOffersWhatTheRoleAllows) {
    const struct {
        int owner, myRole, target, targetRole, moderators;
        bool panel, assign, assignDis, unassign, remove;
    } cases[] = {
        {kMe, 0, 50, 0, 1, true, true, false, false, true},   {kMe, 0, 50, 0, 2, true, false, true, false, true},
        {kMe, 0, 51, 1, 2, true, false, false, true, true},   {60, 1, 50, 0, 1, true, false, false, false, true},
        {60, 1, 60, 0, 1, true, false, false, false, false},  {60, 1, 51, 1, 2, true, false, false, false, false},
        {60, 0, 50, 0, 1, false, false, false, false, false}, {kMe, 0, kMe, 0, 1, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        const auto page = OpenMyTeam(Team(5, c.owner, c.myRole));
        ASSERT_TRUE(page);
        std::vector<std::shared_ptr<MemberData>> members = {Member(kMe, c.myRole), Member(c.target, c.targetRole),
                                                            Member(60)};
        for (int i = 1; i < c.moderators + (c.targetRole == 1 ? 0 : 1) - (c.myRole == 1 ? 1 : 0); ++i) {
            members.push_back(Member(70 + i, 1));
        }
        page->ShowMembers(Team(5, c.owner, c.myRole), members);
        page->OnClickMember(members[1], {});
        const Ref<TeamModeratorController> panel = page->moderatorPanel;
        ASSERT_EQ(panel->IsActiveSelf(), c.panel) << c.target;
        if (c.panel) {
            EXPECT_EQ(panel->btnAssign->IsActiveSelf(), c.assign) << c.target;
            EXPECT_EQ(panel->btnAssignDis->IsActiveSelf(), c.assignDis) << c.target;
            EXPECT_EQ(panel->btnUnassign->IsActiveSelf(), c.unassign) << c.target;
            EXPECT_EQ(panel->btnDelete->IsActiveSelf(), c.remove) << c.target;
            EXPECT_EQ(panel->btnDeleteDis->IsActiveSelf(), !c.remove) << c.target;
            page->OnClickMember(members[1], {});
            EXPECT_FALSE(panel->IsActiveSelf()) << "a second tap closes it";
            EXPECT_EQ(panel->targetUserId, 0);
        }
        Tap("btnClose");
        RunFor(1);
    }
}

// The members of a team the player has left by the time they arrive are not shown under the new team.
TEST_F(TeamPages, MembersOfAnotherTeamAreDropped) {
    Reply(
        "/apix/team_get_info",
        R"({"status":0,"data":{"team_info":"{\"id\":5,\"name\":\"Old\"}","mem":"[{\"id\":41,\"name\":\"Old mate\"}]"}})");
    SocialManager::Instance()->m_teamData = Team(5, 60);
    UIUtils::OpenSocial(SOCIAL_TAB::MY_TEAM);
    SocialManager::Instance()->m_teamData = Team(9, 60);
    RunFor(2);
    const auto page = SocialController::Instance()->FindPage(SOCIAL_TAB::MY_TEAM).As<MyTeamController>();
    ASSERT_TRUE(page);
    EXPECT_EQ(RequestsTo("/apix/team_get_info").size(), 1);
    EXPECT_TRUE(page->memberDatas.empty());
    EXPECT_FALSE(page->initTeamData);
}

// A refused leave says why and gives the about window back, with its way back to the team.
TEST_F(TeamPages, ARefusedLeaveBringsTheWindowBack) {
    SocialManager::Instance()->m_teamData = Team(5, 60);
    Reply("/apix/team_get_info", R"({"status":0,"data":{"team_info":"{\"id\":5,\"name\":\"Spoons\"}","mem":"[]"}})");
    Reply("/apix/team_leave", R"({"status":"4","msg":"Not now"})");
    PopupManager::Open(UIConstants::UITeamAbout);
    Settle();
    EXPECT_FALSE(Shows("btnEdit")) << "only the owner edits";
    Tap("btnLeave");
    Settle();
    Tap("btnYes");
    RunFor(2);
    EXPECT_TRUE(PopupManager::Instance()->IsActivePopup(UIConstants::UITeamAbout));
    EXPECT_TRUE(SocialManager::Instance()->IsJoinTeam());
    EXPECT_EQ(RequestsTo("/apix/team_leave").size(), 1);
}

// A stepper moves one star a tap, also down from a requirement above the player's stars; the type's arrows change the
// type alone, so that a form that drew its badge keeps the one it drew.
TEST_F(TeamPages, AStepperMovesOneStarAndTheTypeKeepsTheBadge) {
    DataManager::GetDataCurrency()->SetTotalStars(5);
    auto record = std::make_shared<TeamData>(TeamData{.id = 5, .name = "Spoons", .require_star = 9});
    PopupManager::Open(UIConstants::UITeamEdit, record);
    Settle();
    EXPECT_FALSE(Find("btnAddStars").GetComponent<Button>()->IsInteractable());
    Tap("btnMinusStars");
    EXPECT_EQ(record->require_star, 8);
    EXPECT_EQ(TextOf("txtStars"), "8");

    auto form = std::make_shared<TeamData>(TeamData{.random_avatar = 1});
    UIUtils::OpenSocial(SocialTabData{.data = form, .tab = SOCIAL_TAB::CREATE_TEAM});
    Settle();
    const int badge = form->avatar_id;
    for (int tap = 0; tap < 8; ++tap) Tap("btnTypeNext");
    EXPECT_EQ(form->avatar_id, badge);
    EXPECT_EQ(form->type, TEAM_TYPE::OPEN) << "an even count of taps";
    Tap("btnTypePrev");
    EXPECT_EQ(form->type, TEAM_TYPE::CLOSED);
}

TEST_F(TeamPages, TheInvitationsWindowKeepsItsPlaceWithinTheList) {
    std::vector<std::shared_ptr<TeamData>> teams;
    for (int id : {1, 2, 3}) teams.push_back(Team(id, 60));
    const auto window = PopupManager::Open<UISocialInviteJoinTeam>(UIConstants::UISocialInvite);
    ASSERT_TRUE(window);
    window->Init(teams);
    Settle();
    Tap("btnNext");
    Tap("btnNext");
    EXPECT_EQ(window->currentTeamIdx, 2);
    EXPECT_FALSE(Shows("btnNext"));
    window->Init({teams[0]});
    EXPECT_EQ(window->currentTeamIdx, 0);
    EXPECT_EQ(window->currentData, teams[0]);
    EXPECT_FALSE(Shows("btnNext"));
    EXPECT_FALSE(Shows("btnPrevious"));
    window->Init({});
    RunFor(1);
    EXPECT_FALSE(PopupManager::Instance()->IsActivePopup(UIConstants::UISocialInvite));
}

// The end of the ranking asks for the next page once while that page is on its way, however often its rows are built.
TEST_F(TeamPages, TheRankingAsksOnePageAtATime) {
    Json teams = Json::MakeArray();
    for (int id = 1; id <= 10; ++id) teams.Append(ToJson(TeamData{.id = id, .name = Format("Ladles {}", id)}));
    Reply("/apix/team_top_global", WriteJson(Json{{"status", 0}, {"data", teams}}));
    UIUtils::OpenSocial(SOCIAL_TAB::TOP_TEAM);
    RunFor(2);
    const auto page = SocialController::Instance()->FindPage(SOCIAL_TAB::TOP_TEAM).As<TopTeamController>();
    ASSERT_TRUE(page);
    ASSERT_EQ(page->topGlobalCtrl->teamDatas.size(), 10);
    const size_t asked = RequestsTo("/apix/team_top_global").size();
    page->topGlobalCtrl->FetchNewDatas();
    page->topGlobalCtrl->FetchNewDatas();
    RunFor(2);
    EXPECT_EQ(RequestsTo("/apix/team_top_global").size(), asked + 1);
    EXPECT_EQ(page->topGlobalCtrl->teamDatas.size(), 20);
    EXPECT_EQ(page->topGlobalCtrl->teamPages, 1);
}

// Until its first page came, each selection of a ranking asks for it, also while an earlier ask is on its way.
TEST_F(TeamPages, EachSelectionAsksForAFirstPageNotYetCome) {
    Reply("/apix/team_top_country", R"({"status":0,"data":[]})");
    UIUtils::OpenSocial(SOCIAL_TAB::TOP_TEAM);
    RunFor(1);
    const auto page = SocialController::Instance()->FindPage(SOCIAL_TAB::TOP_TEAM).As<TopTeamController>();
    ASSERT_TRUE(page);
    page->OnClickBtnCountry();
    page->OnClickBtnGlobal();
    page->OnClickBtnCountry();
    RunFor(1);
    EXPECT_EQ(RequestsTo("/apix/team_top_country").size(), 2);
    EXPECT_TRUE(page->topCountryCtrl->initData);
}

// A first page answered yes without teams leaves the ranking as it was, with no word of a failure, and the next
// selection asks again; a refused page says that something went wrong.
TEST_F(TeamPages, ARankingAnsweredWithoutTeamsStaysToBeAskedAgain) {
    const auto tips = [](const TopTeamListController& list) {
        return list.scrollRect->node().GetComponentsInChildren<TipText>().size();
    };
    Reply("/apix/team_top_global", R"({"status":0})");
    UIUtils::OpenSocial(SOCIAL_TAB::TOP_TEAM);
    RunFor(0.5f);
    const auto page = SocialController::Instance()->FindPage(SOCIAL_TAB::TOP_TEAM).As<TopTeamController>();
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->topGlobalCtrl->initData);
    EXPECT_EQ(tips(*page->topGlobalCtrl), 0u);

    Reply("/apix/team_top_global", R"({"status":1,"msg":"busy"})");
    const size_t asked = RequestsTo("/apix/team_top_global").size();
    page->OnClickBtnGlobal();
    RunFor(0.5f);
    EXPECT_EQ(RequestsTo("/apix/team_top_global").size(), asked + 1);
    EXPECT_FALSE(page->topGlobalCtrl->initData);
    EXPECT_EQ(tips(*page->topGlobalCtrl), 1u);
}

// While a team quest runs the members stand by their quest score, then by help given; equals keep the server's order.
TEST_F(TeamPages, AQuestRanksTheMembersByScoreThenHelp) {
    GuildQuestManager::currentGuildQuest = std::make_shared<GuildQuestServerConfig>();
    GuildQuestManager::currentGuildQuest->id = 9;
    Reply("/apix/team_quest_get_leaderboard_member",
          R"({"status":0,"data":[{"user_id":51,"score":30},{"user_id":52,"score":30},{"user_id":53,"score":5},)"
          R"({"user_id":53,"score":99}]})");
    const auto page = OpenMyTeam(Team(5, 60));
    ASSERT_TRUE(page);
    std::vector<std::shared_ptr<MemberData>> members;
    for (const int id : {53, 50, 51, 52, 54}) members.push_back(Member(id));
    members[3]->heart_point = 4;
    page->ShowMembers(Team(5, 60), members);
    RunFor(2);
    std::vector<int> order;
    for (const auto& member : page->memberDatas) order.push_back(member->id);
    EXPECT_EQ(order, (std::vector{52, 51, 53, 50, 54}));
    GuildQuestManager::currentGuildQuest = nullptr;
}

// A refetch before the join does not use up the window's look at the team: the join's own reload closes it.
TEST_F(TeamPages, AnAcceptedInvitationClosesTheWindowAfterAnEarlierRefetch) {
    SocialManager::Instance()->m_teamData = nullptr;
    const auto window = PopupManager::Open<UISocialInviteJoinTeam>(UIConstants::UISocialInvite);
    ASSERT_TRUE(window);
    window->Init({Team(7, 60)});
    Settle();
    EventManager::RaiseTeamDataEvent(nullptr, nullptr);
    RunFrames();
    ASSERT_TRUE(PopupManager::Instance()->IsActivePopup(UIConstants::UISocialInvite));
    Reply("/apix/team_join", R"({"status":"0","data":{}})");
    Reply("/apix/team_me", R"({"status":0,"data":{"team_info":"{\"id\":7,\"join_status\":0}","mem":"[]"}})");
    Tap("btnAccept");
    RunFor(3);
    EXPECT_FALSE(PopupManager::Instance()->IsActivePopup(UIConstants::UISocialInvite));
    EXPECT_TRUE(SocialManager::Instance()->IsJoinTeam());
}

// Closing the team window asks the running quest's board again for the team the player now has; without a team it
// asks nothing.
TEST_F(TeamPages, ClosingTheWindowAsksTheQuestBoardAgain) {
    GuildQuestManager::currentGuildQuest = std::make_shared<GuildQuestServerConfig>();
    GuildQuestManager::currentGuildQuest->id = 9;
    constexpr const char* kBoard = "/apix/team_quest_get_leaderboard";
    Reply(kBoard, R"({"status":0,"data":[]})");
    for (const bool member : {true, false}) {
        OpenMyTeam(member ? Team(5, 60) : nullptr);
        RunFor(1);
        const std::size_t asked = RequestsTo(kBoard).size();
        Tap("btnClose");
        RunFor(1);
        EXPECT_EQ(RequestsTo(kBoard).size(), asked + (member ? 1 : 0)) << member;
    }
    GuildQuestManager::currentGuildQuest = nullptr;
}

// A member's quest points are those of this quest's board: a score that came with the member's record shows as 0.
TEST_F(TeamPages, AMemberWithoutARowOfTheBoardShowsNoPoints) {
    GuildQuestManager::currentGuildQuest = std::make_shared<GuildQuestServerConfig>();
    GuildQuestManager::currentGuildQuest->id = 9;
    Reply("/apix/team_quest_get_leaderboard_member", R"({"status":0,"data":[{"user_id":51,"score":30}]})");
    const auto page = OpenMyTeam(Team(5, 60));
    ASSERT_TRUE(page);
    const auto stale = Member(52);
    stale->event_score = 7;
    page->ShowMembers(Team(5, 60), {Member(51), stale});
    RunFor(2);
    EXPECT_EQ(TextOf("txtScoreEvent#1"), "30");
    EXPECT_EQ(TextOf("txtScoreEvent#2"), "0");
    GuildQuestManager::currentGuildQuest = nullptr;
}

// Only a player who has no name yet is sent to choose one before joining: a name the player chose, whatever its case,
// joins at once.
TEST_F(TeamPages, APlayerWithoutANameChoosesOneBeforeJoining) {
    DataManager::SetRestaurantLevels(4, 20);
    SocialManager::Instance()->m_teamData = nullptr;
    Reply("/apix/team_join", R"({"status":"1","msg":"Not now"})");
    DataLoginUtils::SetSyncFullName("");
    const auto window = PopupManager::Open<UISocialInviteJoinTeam>(UIConstants::UISocialInvite);
    ASSERT_TRUE(window);
    window->Init({Team(7, 60)});
    Settle();
    Tap("btnAccept");
    RunFor(1);
    EXPECT_TRUE(PopupManager::Instance()->IsActivePopup(UIConstants::UIUserProfile));
    EXPECT_TRUE(RequestsTo("/apix/team_join").empty());

    PopupManager::Instance()->ClearAllPopWindows();
    RunFor(1);
    DataLoginUtils::SetSyncFullName("chef");
    TeamDetailController::Open(std::make_shared<TeamData>(TeamData{.id = 8, .name = "Ladles", .member = 3}), {});
    Settle();
    Tap("btnJoin");
    RunFor(1);
    EXPECT_FALSE(PopupManager::Instance()->IsActivePopup(UIConstants::UIUserProfile));
    EXPECT_EQ(RequestsTo("/apix/team_join").size(), 1);
}

// A finger on the list closes the bubble: a tap on the member it showed leaves it closed, a tap on another member
// moves it there, and a tap beside the rows only closes it.
TEST_F(TeamPages, ATapOnTheListClosesTheBubble) {
    const auto page = OpenMyTeam(Team(5, kMe));
    ASSERT_TRUE(page);
    page->ShowMembers(Team(5, kMe), {Member(kMe), Member(50), Member(51)});
    RunFor(0.5f);
    if (Shows("btnFinish")) Tap("btnFinish");
    const Ref<TeamModeratorController> panel = page->moderatorPanel;
    Tap("member_item#2");
    ASSERT_TRUE(panel->IsActiveSelf());
    EXPECT_EQ(panel->targetUserId, 50);
    Tap("member_item#2");
    EXPECT_FALSE(panel->IsActiveSelf());
    Tap("member_item#2");
    Tap("member_item#3");
    ASSERT_TRUE(panel->IsActiveSelf());
    EXPECT_EQ(panel->targetUserId, 51);
    const auto below = drive::TapPoint(Find("member_item#3"));
    ASSERT_TRUE(below);
    drive::TapAt(*below - Vec2{0, 150});
    RunFrames();
    EXPECT_FALSE(panel->IsActiveSelf());
}

// A team that the server will not show tips the server's own words from the ranking, and closes nothing.
TEST_F(TeamPages, ARefusedTeamDetailTipsTheServersWords) {
    Json teams = Json::MakeArray();
    teams.Append(ToJson(TeamData{.id = 7, .name = "Ladles"}));
    Reply("/apix/team_top_global", WriteJson(Json{{"status", 0}, {"data", teams}}));
    Reply("/apix/team_get_info", R"({"status":1,"msg":"Social/no_team"})");
    UIUtils::OpenSocial(SOCIAL_TAB::TOP_TEAM);
    RunFor(2);
    const auto page = SocialController::Instance()->FindPage(SOCIAL_TAB::TOP_TEAM).As<TopTeamController>();
    ASSERT_TRUE(page);
    page->topGlobalCtrl->LoadTeamDatas(page->topGlobalCtrl->teamDatas.at(0));
    RunFor(0.5f);
    EXPECT_EQ(TextOf("UITips"), "No team");
    EXPECT_TRUE(SocialController::Instance() && SocialController::Instance()->IsActiveInTree());
}

// A ranked team answered yes without its members still opens its detail; a yes without the team opens nothing,
// tips nothing and leaves the team window up.
TEST_F(TeamPages, ATeamDetailOpensOnTheTeamItWasGiven) {
    const struct {
        const char* reply;
        bool opens;
    } cases[] = {
        {R"({"status":0,"data":{"team_info":"{\"id\":7,\"name\":\"Ladles\",\"member\":3}"}})", true},
        {R"({"status":0,"data":{}})", false},
    };
    Json teams = Json::MakeArray();
    teams.Append(ToJson(TeamData{.id = 7, .name = "Ladles"}));
    Reply("/apix/team_top_global", WriteJson(Json{{"status", 0}, {"data", teams}}));
    for (const auto& the : cases) {
        SCOPED_TRACE(the.reply);
        Reply("/apix/team_get_info", the.reply);
        UIUtils::OpenSocial(SOCIAL_TAB::TOP_TEAM);
        RunFor(2);
        const auto page = SocialController::Instance()->FindPage(SOCIAL_TAB::TOP_TEAM).As<TopTeamController>();
        ASSERT_TRUE(page);
        page->topGlobalCtrl->LoadTeamDatas(page->topGlobalCtrl->teamDatas.at(0));
        RunFor(1);
        EXPECT_EQ(PopupManager::Instance()->IsActivePopup(UIConstants::UITeamDetail), the.opens);
        EXPECT_NE(SocialController::Instance()->IsActiveInTree(), the.opens);
        EXPECT_TRUE(page->topGlobalCtrl->scrollRect->node().GetComponentsInChildren<TipText>().empty());
        if (!the.opens) continue;
        const Ref<TeamDetailController> detail =
            PopupManager::Instance()->GetActiveUIPopup(UIConstants::UITeamDetail).As<TeamDetailController>();
        ASSERT_TRUE(detail);
        ASSERT_TRUE(detail->teamData);
        EXPECT_EQ(detail->teamData->id, 7);
        detail->OnClickBtnClose();
        RunFor(1);
    }
}

// The rankings' search opens over the board, leaving the team window where it was.
TEST_F(TeamPages, TheRankingsSearchOpensOverTheBoard) {
    UIUtils::OpenSocial(SOCIAL_TAB::LEADERBOARD);
    Settle();
    const auto board = SocialController::Instance()->FindPage(SOCIAL_TAB::LEADERBOARD).As<LeaderBoardController>();
    ASSERT_TRUE(board);
    board->OnClickBtnSearch();
    Settle();
    EXPECT_TRUE(PopupManager::Instance()->IsActivePopup(UIConstants::UITeamSearch));
    EXPECT_TRUE(SocialController::Instance()->IsActiveInTree());
}

// A joined team's name, long or short, keeps within its own room in the header, clear of every tab that shows.
TEST_F(TeamPages, TheTeamsNameNeverTouchesTheTabs) {
    for (const char* name : {"Saucy Spoons", "WWWWWWWWWWWWWWWWWWWW"}) {
        SCOPED_TRACE(name);
        auto team = Team(3, kMe);
        team->name = name;
        OpenMyTeam(team);
        const Ref<SocialController> window = SocialController::Instance();
        ASSERT_TRUE(window && window->txtTeamName);
        EXPECT_EQ(TextOf(window->txtTeamName->node()), name);
        for (const std::string& problem : LayoutProblems(*window->objJoined)) ADD_FAILURE() << problem;
        const Rect box = Camera::ScreenRect(window->txtTeamName->node());
        ASSERT_TRUE(window->btnChat->IsActiveInTree());
        for (const Ref<SocialBtn>& tab : window->socialButtons) {
            if (!tab->IsActiveInTree()) continue;
            EXPECT_TRUE(box.Intersection(Camera::ScreenRect(tab->node())).IsEmpty()) << tab->node().Path();
        }
        window->OnClickBtnClose();
        Settle();
    }
}

// Each tab keeps its icon and its label inside itself, the narrower quest tab too, so that none pokes into the next.
TEST_F(TeamPages, EachTabKeepsItsIconAndLabelInsideIt) {
    OpenMyTeam(Team(3, kMe));
    const Ref<SocialController> window = SocialController::Instance();
    ASSERT_TRUE(window);
    const auto quest = std::find_if(window->socialButtons.begin(), window->socialButtons.end(),
                                    [](const Ref<SocialBtn>& tab) { return tab->tab == SOCIAL_TAB::GUILD_QUEST; });
    ASSERT_TRUE(quest != window->socialButtons.end() && (*quest)->IsActiveInTree());
    const auto inside = [](const Rect& inner, const Rect& outer) {
        return inner.min.x >= outer.min.x - 0.5f && inner.max.x <= outer.max.x + 0.5f &&
               inner.min.y >= outer.min.y - 0.5f && inner.max.y <= outer.max.y + 0.5f;
    };
    for (const Ref<SocialBtn>& tab : window->socialButtons) {
        if (!tab->IsActiveInTree()) continue;
        const Rect outline = Camera::ScreenRect(tab->node());
        for (const char* part : {"imgIcon", "txtBtn"}) {
            const Ref<Node> inner = tab->node().Find(part);
            ASSERT_TRUE(inner) << part;
            EXPECT_TRUE(inside(Camera::ScreenRect(*inner), outline)) << inner->Path();
        }
    }
}

// The league's explanation stands out on its dark bubble, in the light outlined text of the kit.
TEST_F(TeamPages, TheLeaguesExplanationReadsOnItsBubble) {
    const auto window = TeamDetailController::Open(std::make_shared<TeamData>(TeamData{.id = 8, .name = "Ladles"}), {});
    ASSERT_TRUE(window);
    Settle();
    Tap("btnLeague");
    RunFrames();
    ASSERT_TRUE(window->leagueInfor->IsActiveInTree());
    const Ref<Text> text = window->leagueInfor->GetComponentInChildren<Text>();
    ASSERT_TRUE(text);
    EXPECT_FALSE(TextOf(text->node()).empty());
    const Color ink = text->color;
    EXPECT_GT(0.2126f * ink.r + 0.7152f * ink.g + 0.0722f * ink.b, 0.7f) << "dark text on the dark bubble";
}

// The picker's last, short row keeps its badges in the columns of the rows above it.
TEST_F(TeamPages, TheBadgePickersLastRowKeepsToTheColumns) {
    auto team = std::make_shared<TeamData>();
    team->avatar_id = 12;  // the last badge, so that the picker shows the rows that end the list
    const auto picker = PopupManager::Open<SocialAvatarController>(UIConstants::UISocialAvatar, team);
    ASSERT_TRUE(picker);
    picker->InitData(false);
    Settle();
    ASSERT_EQ(picker->listSocialAvatar.size() % picker->itemCountPerRow, 1u) << "the table no longer ends on one";
    std::vector<Ref<SocialAvatarRow>> rows;
    for (const Ref<ListItem>& row : picker->scrollAvatars->ShownItems()) {
        rows.push_back(row->GetComponent<SocialAvatarRow>());
    }
    ASSERT_GE(rows.size(), 2u);
    const Ref<SocialAvatarRow> full = rows[rows.size() - 2];
    const Ref<SocialAvatarRow> last = rows.back();
    ASSERT_TRUE(last->items[0]->IsActiveInTree());
    ASSERT_FALSE(last->items[1]->IsActiveInTree());
    EXPECT_NEAR(Camera::ScreenRect(last->items[0]->node()).Center().x,
                Camera::ScreenRect(full->items[0]->node()).Center().x, 1);
}

// The list on show keeps the bright look of a chosen tab, never the grey of a locked button, whichever it is.
TEST_F(TeamPages, TheChosenRankingListLooksChosen) {
    UIUtils::OpenSocial(SOCIAL_TAB::TOP_TEAM);
    Settle();
    const auto page = SocialController::Instance()->FindPage(SOCIAL_TAB::TOP_TEAM).As<TopTeamController>();
    ASSERT_TRUE(page);
    for (const bool global : {true, false}) {
        SCOPED_TRACE(global ? "world" : "country");
        global ? page->OnClickBtnGlobal() : page->OnClickBtnCountry();
        RunFrames();
        const Ref<Button> chosen = global ? page->btnGlobal : page->btnCountry;
        const Ref<Image> look = chosen->node().GetComponent<Image>();
        EXPECT_EQ(look->sprite.FullName(), page->spriteBtnSelect.FullName());
        EXPECT_EQ(look->material, Material::Normal) << "the chosen list's button looks locked";
    }
}

// A count of members never runs into the icon before it, on the members' page, the team's about and a team's detail.
TEST_F(TeamPages, ACountOfMembersStandsClearOfItsIcon) {
    auto team = Team(5, kMe);
    team->member = 48;
    const auto page = OpenMyTeam(team);
    ASSERT_TRUE(page);
    EXPECT_GE(RoomBeforeTheCount(page->txtMembers->node()), 6) << "members' page";
    SocialController::Instance()->OnClickBtnClose();
    Settle();

    Reply("/apix/team_get_info", R"({"status":1,"msg":"Not now"})");
    PopupManager::Open(UIConstants::UITeamAbout);
    Settle();
    EXPECT_GE(RoomBeforeTheCount(Find("txtMembers")), 6) << "about";
    PopupManager::Instance()->ClearAllPopWindows();
    Settle();

    const auto detail = TeamDetailController::Open(team, {});
    ASSERT_TRUE(detail);
    Settle();
    EXPECT_GE(RoomBeforeTheCount(detail->txtMembers->node()), 6) << "detail";
}

// A ranked team's score, however large, ends before the row's detail button.
TEST_F(TeamPages, ARankedTeamsScoreEndsBeforeItsButton) {
    Json teams = Json::MakeArray();
    teams.Append(ToJson(TeamData{.id = 7, .name = "Ladles", .member = 50, .score = 999999}));
    Reply("/apix/team_top_global", WriteJson(Json{{"status", 0}, {"data", teams}}));
    UIUtils::OpenSocial(SOCIAL_TAB::TOP_TEAM);
    RunFor(2);
    if (Shows("btnFinish")) Tap("btnFinish");
    ASSERT_EQ(TextOf("team_item/txtScore"), "999999");
    const Rect score = Camera::ScreenRect(Find("team_item/txtScore"));
    const Rect button = Camera::ScreenRect(Find("team_item/btnDetails"));
    EXPECT_TRUE(score.Intersection(button).IsEmpty()) << "the score runs under the button";
    for (const std::string& problem : LayoutProblems(Find("team_item"))) ADD_FAILURE() << problem;
}

// A long description keeps clear of the rows of figures under it in a team's detail.
TEST_F(TeamPages, ALongDescriptionKeepsClearOfTheFigures) {
    auto team = std::make_shared<TeamData>(TeamData{.id = 8, .name = "Ladles"});
    team->description = std::string(150, 'W');
    const auto window = TeamDetailController::Open(team, {});
    ASSERT_TRUE(window);
    Settle();
    const Rect words = Camera::ScreenRect(window->txtDes->node());
    const Rect firstRow = Camera::ScreenRect(*window->txtType.txtEnd->node().Parent());
    const float gap = std::max(words.min.y - firstRow.max.y, firstRow.min.y - words.max.y);
    EXPECT_GE(gap, 12) << "the description runs into the figures";
}

// Each of the four rows leads its label to its value with dots that start where the label ends and stop before the
// value.
TEST_F(TeamPages, TheDetailsRowsLeadTheirLabelsToTheirValuesWithDots) {
    auto team = std::make_shared<TeamData>(TeamData{.id = 8, .name = "Ladles", .score = 123456, .require_star = 40});
    const auto window = TeamDetailController::Open(team, {});
    ASSERT_TRUE(window);
    Settle();
    ExpectDottedRows({&window->txtType, &window->txtScores, &window->txtRequireStars, &window->txtHelpHeart});
}

// The about window's four rows lead their labels to their values the same way, at both shapes and in both languages.
TEST_F(TeamPages, TheAboutRowsLeadTheirLabelsToTheirValuesWithDots) {
    auto team = Team(5, kMe);
    team->score = 123456;
    team->require_star = 40;
    team->total_help_coin = 7;
    Reply("/apix/team_get_info", R"({"status":1,"msg":"Not now"})");
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2560, 1080}}) {
        for (const char* language : {"English", "French"}) {
            SCOPED_TRACE(Format("{}x{} in {}", width, height, language));
            Screen::SetSize(width, height);
            Canvas::FitAll();
            Terms::SetLanguage(language);
            SocialManager::Instance()->m_teamData = team;
            const auto window = PopupManager::Open<TeamAboutController>(UIConstants::UITeamAbout);
            ASSERT_TRUE(window);
            Settle();
            EXPECT_EQ(TextOf(window->txtScore.txtEnd->node()), "123456");
            ExpectDottedRows({&window->txtType, &window->txtScore, &window->txtRequireStars, &window->txtHelpPoints});
            if (const char* folder = std::getenv("VELMORA_SHOTS"))
                Shot(Format("{}/team_about_{}x{}_{}.png", folder, width, height, language));
            PopupManager::Instance()->ClearAllPopWindows();
            Settle();
        }
    }
}

// Opened for the first time on a joined team, the team page's tip points up at its own tab, and leaves the team's
// name, its member count and the members' names in sight, at every shape and in both languages.
TEST_F(TeamPages, TheTeamPagesFirstTipPointsAtItsTabAndHidesNoName) {
    Reply("/apix/team_get_info", R"({"status":0,"data":{"team_info":"{\"id\":5,\"name\":\"The Wonderful Spoons\"}",)"
                                 R"("mem":"[{\"id\":40,\"name\":\"Wilhelmina Q.\"},{\"id\":60,\"name\":\"Cook 60\"},)"
                                 R"({\"id\":61,\"name\":\"Cook 61\"}]"}})");
    const auto drawn = [](const Node& node) {
        const Ref<Text> words = node.GetComponent<Text>();
        return words ? node.WorldTransform().Bounds(words->TextBounds()) : node.WorldRect();
    };
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2560, 1080}}) {
        for (const char* language : {"English", "French"}) {
            SCOPED_TRACE(Format("{}x{} in {}", width, height, language));
            Screen::SetSize(width, height);
            Canvas::FitAll();
            Terms::SetLanguage(language);
            DataManager::GetDataModel().tutorial->SetInt("my_team", 0);
            const auto page = OpenMyTeam(Team(5, 60));
            ASSERT_TRUE(page);
            RunFor(2);
            ASSERT_TRUE(Shows("tutMyTeam"));
            ASSERT_FALSE(page->memberDatas.empty());
            Node& tip = Find("tutMyTeam");
            const Rect tail = tip.FindDeep("imgTail")->WorldRect();
            const Rect tab = Find("btnMyTeam").WorldRect();
            EXPECT_GT(tail.Center().x, tab.min.x) << "the tail points beside its tab";
            EXPECT_LT(tail.Center().x, tab.max.x) << "the tail points beside its tab";
            std::vector<std::pair<std::string, Rect>> kept;
            for (const Ref<Text>& words : page->node().GetComponentsInChildren<Text>()) {
                const std::string& name = words->node().Name();
                if (name == "txtName" || name == "txtMembers")
                    kept.emplace_back(words->node().Path(), drawn(words->node()));
            }
            ASSERT_GT(kept.size(), 3u);
            for (const char* button : {"btnAbout", "btnTopTeam"}) kept.emplace_back(button, Find(button).WorldRect());
            for (const Rect& part : {tip.WorldRect(), tail}) {
                for (const auto& [what, rect] : kept)
                    EXPECT_TRUE(part.Intersection(rect).IsEmpty()) << "covers " << what;
            }
            if (const char* folder = std::getenv("VELMORA_SHOTS")) {
                Shot(Format("{}/my_team_tip_joined_{}x{}_{}.png", folder, width, height, language));
            }
            Tap("btnFinish");
            Tap("btnClose");
            RunFor(1);
        }
    }
}
