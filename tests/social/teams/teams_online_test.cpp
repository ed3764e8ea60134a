#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "engine/net/network.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/notification_center.h"
#include "server/login/data_login_utils.h"
#include "server/online_test.h"
#include "social/teams/create_team_controller.h"
#include "social/teams/join_team_controller.h"
#include "social/teams/social_controller.h"
#include "social/teams/social_manager.h"
#include "social/teams/social_tab_data.h"
#include "social/teams/team_detail_controller.h"
#include "social/teams/team_search_controller.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/tips/tip_text.h"

namespace {

constexpr const char* kTeamMe = "/apix/team_me";

std::string TeamReply(int id, int members, JOIN_TEAM_STATUS status, int score = 0) {
    const std::string team =
        WriteJson(TeamData{.id = id, .name = "Spoons", .member = members, .score = score, .join_status = status});
    return WriteJson(Json{{"status", 0}, {"data", Json{{"team_info", team}, {"mem", "[]"}}}});
}

std::string TeamList(int count) {
    Json teams = Json::MakeArray();
    for (int id = 1; id <= count; ++id) teams.Append(ToJson(TeamData{.id = id, .name = Format("Ladles {}", id)}));
    return WriteJson(Json{{"status", 0}, {"data", teams}});
}

class Teams : public OnlineTest {
protected:
    Teams() {
        DataLoginUtils::SetSyncUserId(40);
        EventManager::onTeamDataEvent.Add(
            [this](const std::shared_ptr<TeamData>&, const std::shared_ptr<TeamData>&) { ++teamEvents; });
    }

    static void Fetch() {
        SocialManager::Instance()->LoadTeamDatas(nullptr, true);
        RunFor(1);
    }

    static DataManagerBase& Common() { return *DataManager::GetDataModel().common; }

    int teamEvents = 0;
};

}  // namespace

// Only a successful reply may say that the player has no team: a server error keeps the team they had.
TEST_F(Teams, AFetchRefusedByTheServerKeepsTheTeam) {
    Reply(kTeamMe, TeamReply(7, 5, JOIN_TEAM_STATUS::JOINED));
    Fetch();
    ASSERT_TRUE(SocialManager::Instance()->IsJoinTeam());
    EXPECT_EQ(teamEvents, 1);

    Reply(kTeamMe, TeamReply(7, 5, JOIN_TEAM_STATUS::JOINED, 900));
    Fetch();
    EXPECT_EQ(teamEvents, 1) << "a new score alone redraws nothing";

    Reply(kTeamMe, R"({"status":"2","msg":"busy","data":{}})");
    Fetch();
    EXPECT_TRUE(SocialManager::Instance()->IsJoinTeam());
    EXPECT_EQ(SocialManager::GetMyTeamData()->id, 7);
    EXPECT_EQ(teamEvents, 1);
    EXPECT_TRUE(SocialManager::Instance()->fetchDataSucess);

    Reply(kTeamMe, R"({"status":0,"data":{}})");
    Fetch();
    EXPECT_FALSE(SocialManager::GetMyTeamData()) << "a success without a team";
    EXPECT_EQ(teamEvents, 2);
}

// The gift for a first team is paid in the frame that flags it, so a quit while its box plays loses nothing, and a
// relaunch does not pay it again.
TEST_F(Teams, TheJoiningGiftIsPaidOnceWithItsFlag) {
    SetGems(5);
    auto team = std::make_shared<TeamData>(TeamData{.id = 7, .join_status = JOIN_TEAM_STATUS::JOINED});
    int nexts = 0;
    ASSERT_TRUE(SocialManager::HasGiftBoxJoinTeam(team, [&] { ++nexts; }));
    EXPECT_EQ(Gems(), 15) << "before the box has played";
    EXPECT_EQ(Common().GetInt(SocialManager::JOIN_TEAM_KEY), 1);
    EXPECT_EQ(nexts, 0);
    RunFor(10);
    EXPECT_EQ(Gems(), 15) << "the box only shows it";
    EXPECT_FALSE(SocialManager::HasGiftBoxJoinTeam(team, [&] { ++nexts; }));
    EXPECT_EQ(nexts, 1);
    EXPECT_EQ(Gems(), 15);
}

// After a first join the gift's box holds the team's page back: the page the player left stays under it, and the
// claim opens the team's own page.
TEST_F(Teams, AFirstJoinHoldsTheTeamsPageBackUntilTheGiftIsClaimed) {
    GameConfigManager::Instance()->tableGlobal->socialCfg = LevelConfigure(1, 0, 1);
    Reply("/apix/team_offer_join", TeamList(3));
    UIUtils::OpenSocialPopup();
    Settle();
    ASSERT_TRUE(RunUntil([] { return Shows("team_item"); }));
    EXPECT_TRUE(Shows("btnTeamQuest")) << "the quest's tab is everyone's";
    Tap("btnClose");
    RunFor(1);

    Reply(kTeamMe, TeamReply(7, 5, JOIN_TEAM_STATUS::JOINED));
    Fetch();
    SocialManager::needShowNotify = true;
    UIUtils::OpenSocialPopup();
    Settle();
    ASSERT_TRUE(RunUntil([] { return Shows("btnClaim"); }));
    EXPECT_TRUE(Shows("txtTeamName"));
    EXPECT_TRUE(Shows("joinTeamCtrl")) << "the page before the held one";
    EXPECT_FALSE(Shows("ChatPage"));
    EXPECT_FALSE(Shows("btnJoinTeam"));

    Tap("btnClaim");
    ASSERT_TRUE(RunUntil([] { return Shows("ChatPage") || Shows("GuildQuestPage"); }));
    EXPECT_FALSE(Shows("joinTeamCtrl"));
}

// A yes without a list of suggested teams loads nothing and says nothing, so the next showing of the tab asks again.
TEST_F(Teams, SuggestionsAnsweredWithoutAListAreAskedAgain) {
    GameConfigManager::Instance()->tableGlobal->socialCfg = LevelConfigure(1, 0, 1);
    Reply("/apix/team_offer_join", R"({"status":"0","msg":""})");
    UIUtils::OpenSocialPopup();
    Settle();
    RunFor(1);
    EXPECT_EQ(RequestsTo("/apix/team_offer_join").size(), 1);
    const auto page = SocialController::Instance()->FindPage(SOCIAL_TAB::JOIN_TEAM).As<JoinTeamController>();
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->initData);
    EXPECT_TRUE(page->scrollRect->node().GetComponentsInChildren<TipText>().empty());
    Tap("btnClose");
    RunFor(1);

    Reply("/apix/team_offer_join", TeamList(3));
    UIUtils::OpenSocialPopup();
    Settle();
    ASSERT_TRUE(RunUntil([] { return Shows("team_item"); }));
    EXPECT_EQ(RequestsTo("/apix/team_offer_join").size(), 2);
}

// The price is taken on the server's yes itself: a reload of the team that fails afterwards changes nothing.
TEST_F(Teams, FoundingATeamCostsItsGemsOnceAndARefusalNothing) {
    SetGems(12);
    Reply("/apix/team_offer_join", TeamList(0));
    auto form = std::make_shared<TeamData>();
    UIUtils::OpenSocial(SocialTabData{.data = form, .tab = SOCIAL_TAB::CREATE_TEAM});
    Settle();
    Tap("inputName");
    Type("  ab  ");
    Tap("btnCreate");
    RunFor(0.5f);
    EXPECT_EQ(TextOf("inputName"), "ab") << "trimmed, and refused as too short";
    EXPECT_TRUE(RequestsTo("/apix/team_create").empty());
    RunFor(1.5f);

    Reply("/apix/team_create", R"({"status":"1","msg":"Team name EXISTED"})");
    Tap("inputName");
    Type("c Club");
    Tap("btnCreate");
    RunFor(1);
    EXPECT_TRUE(Shows("UIMsgBox"));
    EXPECT_EQ(Gems(), 12);
    Tap("btnYes");
    RunFor(1);

    Reply("/apix/team_create", R"({"status":"0","data":{}})");
    server.Inject(kTeamMe, devserver::Fault::Fail);
    Tap("btnCreate");
    RunFor(6);
    EXPECT_EQ(RequestsTo("/apix/team_create").size(), 2);
    EXPECT_EQ(Gems(), 2);
}

// The price leaves in the frame of the tap, before the request: a kill while the server founds the team can then
// neither lose the gems nor give the team for nothing. A request that fails leaves the team the server reports to
// settle it.
TEST_F(Teams, TheFoundingPriceIsHeldFromTheTapAndAFailedRequestAsksTheServer) {
    SetGems(12);
    Reply("/apix/team_offer_join", TeamList(0));
    Reply(kTeamMe, R"({"status":0,"data":{}})");
    server.Inject("/apix/team_create", devserver::Fault::Fail);
    UIUtils::OpenSocial(SocialTabData{.data = std::make_shared<TeamData>(), .tab = SOCIAL_TAB::CREATE_TEAM});
    Settle();
    Tap("inputName");
    Type("Spoons");
    engine::Network::SetHeld(true);
    Tap("btnCreate");
    RunFor(0.1f);
    EXPECT_TRUE(RequestsTo("/apix/team_create").empty());
    EXPECT_EQ(Gems(), 2);
    EXPECT_EQ(Prefs::GetInt(CreateTeamController::FOUNDING_NOTE_KEY), 10);

    engine::Network::SetHeld(false);
    RunFor(6);
    EXPECT_FALSE(RequestsTo("/apix/team_create").empty());
    EXPECT_EQ(Gems(), 12) << "no team on the server";
    EXPECT_FALSE(Prefs::HasKey(CreateTeamController::FOUNDING_NOTE_KEY));
}

// A note that a killed launch left is settled by the next team state the server reports: kept when the player now
// leads a team, given back otherwise, and never twice.
TEST_F(Teams, AFoundingNoteLeftByAKillIsSettledByTheReportedTeam) {
    const auto joined = [](int owner) {
        const std::string team = WriteJson(TeamData{
            .id = 7, .name = "Spoons", .member = 1, .owner_id = owner, .join_status = JOIN_TEAM_STATUS::JOINED});
        return WriteJson(Json{{"status", 0}, {"data", Json{{"team_info", team}, {"mem", "[]"}}}});
    };
    const struct {
        std::string reply;
        int gems;
    } cases[] = {
        {joined(40), 2},
        {joined(41), 12},
        {R"({"status":0,"data":{}})", 12},
    };
    for (const auto& [reply, gems] : cases) {
        SetGems(2);
        Prefs::SetInt(CreateTeamController::FOUNDING_NOTE_KEY, 10);
        Reply(kTeamMe, R"({"status":"2","msg":"busy","data":{}})");
        Fetch();
        EXPECT_EQ(Gems(), 2) << "a refused fetch says nothing of the team";
        Reply(kTeamMe, reply);
        Fetch();
        EXPECT_EQ(Gems(), gems) << reply;
        EXPECT_FALSE(Prefs::HasKey(CreateTeamController::FOUNDING_NOTE_KEY));
        Fetch();
        EXPECT_EQ(Gems(), gems);
    }
}

// While a page of results is on its way the list asks for no other, and a team that cannot be read leaves the search
// on screen with its tip.
TEST_F(Teams, TheSearchAsksOnePageAtATimeAndStaysWhenATeamCannotBeRead) {
    Reply("/apix/team_search", TeamList(8));
    const auto search = PopupManager::Open<TeamSearchController>(UIConstants::UITeamSearch);
    Settle();
    Tap("inputName");
    Type("Ladles");
    Tap("btnSearch");
    RunFor(1);
    ASSERT_EQ(search->teamDatas.size(), 8);
    const std::size_t first = RequestsTo("/apix/team_search").size();
    search->scrollTeams->MoveToItem(7);
    search->scrollTeams->RefreshShownItems();
    search->scrollTeams->RefreshShownItems();
    RunFor(1);
    EXPECT_EQ(RequestsTo("/apix/team_search").size(), first + 1);
    EXPECT_EQ(search->teamPages, 1);
    EXPECT_EQ(search->teamDatas.size(), 16);

    Reply("/apix/team_get_info", R"({"status":"3","msg":"gone"})");
    search->LoadTeamDatas(search->teamDatas.front());
    RunFor(1);
    EXPECT_TRUE(Shows("UITeamSearch"));
    EXPECT_FALSE(Shows("UITeamDetail"));
}

// A member looking at another team is taken out of it by the next fetch of their own team, which says they are in one,
// and lands on their team's window.
TEST_F(Teams, TheDetailClosesWhenThePlayersTeamSaysJoined) {
    Reply(kTeamMe, TeamReply(7, 5, JOIN_TEAM_STATUS::JOINED));
    Fetch();
    auto other = std::make_shared<TeamData>(TeamData{.id = 9, .name = "Ladles", .member = 3});
    auto member = std::make_shared<MemberData>(MemberData{.id = 12, .name = "<b>Kit</b>"});
    TeamDetailController::Open(other, {member});
    Settle();
    ASSERT_TRUE(Shows("UITeamDetail"));
    EXPECT_EQ(TextOf("txtName#2"), "<b>Kit</b>") << "a player's name shows as typed";
    EXPECT_TRUE(Shows("btnJoin"));

    Reply(kTeamMe, TeamReply(7, 6, JOIN_TEAM_STATUS::JOINED));
    Fetch();
    Settle();
    EXPECT_FALSE(Shows("UITeamDetail"));
    EXPECT_TRUE(SocialController::Instance() && SocialController::Instance()->IsActiveSelf());
}

// The chat's tip shows the first time a member opens the chat, and never again on that save.
TEST_F(Teams, ATipShowsOncePerSave) {
    Reply(kTeamMe, TeamReply(7, 5, JOIN_TEAM_STATUS::JOINED));
    Fetch();
    for (const bool shown : {true, false}) {
        UIUtils::OpenSocial(SOCIAL_TAB::CHAT);
        Settle();
        EXPECT_EQ(Shows("tutChat"), shown);
        EXPECT_TRUE(Shows("txtTeamName"));
        if (shown) Tap("btnFinish");
        EXPECT_FALSE(Shows("tutChat"));
        Tap("btnClose");
        RunFor(1);
    }
}

// The screens that wait for players and teams redraw on the caches' notices: at once when all are there, and on any
// reply that came, even a refusal. Teams alone announce nothing when all are there, but the check of a list does.
TEST_F(Teams, TheCachesTellTheirScreensWhenToRedraw) {
    const Ref<Node> screen = Node::Create("screen");
    int members = 0;
    int teams = 0;
    NotificationCenter::DefaultCenter()->AddObserver(screen, SocialManager::MEMBER_DATA_LOAD, [&] { ++members; });
    NotificationCenter::DefaultCenter()->AddObserver(screen, SocialManager::TEAM_DATA_LOAD, [&] { ++teams; });

    Reply("/apix/user_info_get_list", R"({"status":"1","msg":"busy","data":{}})");
    SocialManager::GetMemberDataList({41});
    RunFor(1);
    EXPECT_EQ(members, 1);
    EXPECT_FALSE(SocialManager::dictMemberDatas().contains(41));

    const std::string member = WriteJson(MemberData{.id = 41, .name = "Mia", .team_id = 12});
    Reply("/apix/user_info_get_list", WriteJson(Json{{"status", 0}, {"data", Json{{"41", member}}}}));
    SocialManager::GetMemberDataList({41});
    RunFor(1);
    ASSERT_EQ(members, 2);
    EXPECT_EQ(SocialManager::dictMemberDatas().at(41)->name, "Mia");
    SocialManager::GetMemberDataList({41});
    EXPECT_EQ(members, 3) << "all there: at once";
    EXPECT_EQ(RequestsTo("/apix/user_info_get_list").size(), 2u);

    const std::string team = WriteJson(TeamData{.id = 12, .name = "Ladles"});
    Reply("/apix/team_info_get_list", WriteJson(Json{{"status", 0}, {"data", Json{{"12", team}}}}));
    const std::vector rows{SocialManager::dictMemberDatas().at(41)};
    SocialManager::CheckTeamDataExits(&rows);
    RunFor(1);
    ASSERT_EQ(teams, 1);
    EXPECT_EQ(SocialManager::dictTeamDatas().at(12)->name, "Ladles");
    SocialManager::GetTeamDataList({12});
    EXPECT_EQ(teams, 1);
    SocialManager::CheckTeamDataExits(&rows);
    EXPECT_EQ(teams, 2);
    EXPECT_EQ(RequestsTo("/apix/team_info_get_list").size(), 1u);
}
