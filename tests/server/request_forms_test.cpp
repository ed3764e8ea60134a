#include "events/rivals/rival_requests.h"
#include "events/tournament/tournament_requests.h"
#include "harness/game_test.h"
#include "server/api/api_refresh_token.h"
#include "server/login/api_server_manager.h"
#include "server/login/data_login_utils.h"
#include "server/login/login_requests.h"
#include "server/player/player_requests.h"
#include "server/sync/api_push_data.h"
#include "social/invites/api_referal_get.h"
#include "social/leaderboards/high_score_requests.h"
#include "social/mail/mail_requests.h"
#include "social/teams/team_requests.h"

namespace {

class RequestForms : public GameTest {
protected:
    RequestForms() {
        DataLoginUtils::SetSyncUserId(40);
        DataLoginUtils::SetSyncUserName("stored");
        DataLoginUtils::SetSyncLoginType(1);
        DataLoginUtils::SetRefreshToken("renew");
        DataLoginUtils::SetSyncLastTime("2026/01/02 03:04:05");
    }

    // The form as sent, with "DEV" for the device's id.
    static std::string Form(const APIBase& request) {
        std::string form = request.GetPostData().Encode();
        const std::string device = DataLoginUtils::GetDeviceID();
        for (size_t at = form.find(device); at != std::string::npos; at = form.find(device, at))
            form.replace(at, device.size(), "DEV");
        return form;
    }

    static std::vector<std::string> Names(const APIBase& request) {
        std::vector<std::string> names;
        for (const auto& [name, value] : request.GetPostData().All()) names.push_back(name);
        return names;
    }
};

// Every field that a result names, as JSON, after the envelope's state.
std::string Read(std::string_view reply, const std::string& path) {
    const std::shared_ptr<APIResultBase> result = APIResultBase::_Parse(reply, path);
    if (!result) return "null";
    FieldList fields;
    result->ListDataFields(fields);
    Json read = Json::MakeObject();
    for (const Field& field : fields.fields) read[field.name] = WriteField(field);
    return (result->damaged ? "damaged " : "") + read.Write();
}

}  // namespace

// The paths and forms as the server knows them: the player's fields in each of their forms and places, texts, bools,
// enumerations, optionals, and the path with a trailing blank.
TEST_F(RequestForms, AreSentAsTheServerKnowsThem) {
    constexpr const char* kLogin = "device_id=DEV&app_ver=1.5.0&user_id=40&username=&login_type=1";
    constexpr const char* kStored = "device_id=DEV&app_ver=1.5.0&user_id=40&username=stored&login_type=1";
    struct Case {
        APIBase request;
        std::string path;
        std::string form;
    };
    for (const Case& c : std::vector<Case>{
             {APIUserDeleteAccount(), "apix/user_delete_account ", kLogin},
             {APIUserWinLoseGame(3, "3_1_007", true), "apix/user_winlose_game",
              kLogin + std::string("&lvl=3_1_007&rest_id=3&is_win=1")},
             {APIUserPotential(), "apix/user_potential", kLogin + std::string("&is_potential=1")},
             {APISendEmailUser("x@y.z"), "apix/send_email_user", "device_id=DEV&app_ver=1.5.0&email=x%40y.z"},
             {APIGetCountry(), "apix/country", ""},
             {APIEmailRead(7, 1), "apix/email_user_read_new", kLogin + std::string("&email_id=7&is_for_all=1")},
             {APIReferalGet(), "apix/user_ref_get", kStored},
             {APITeamJoin(63), "apix/team_join", kStored + std::string("&team_id=63&confirmed=1")},
             {APICreateTeam("Team A", TEAM_TYPE(1), "desc", 4, 20), "apix/team_create",
              kStored + std::string("&team_name=Team%20A&team_type=1&team_description=desc&team_avatar_id=4&"
                                    "require_star=20")},
             {APITeamTopCountry(std::nullopt, "FR"), "apix/team_top_country", kStored + std::string("&country=FR")},
             {APITeamTopCountry(4, "DE"), "apix/team_top_country", kStored + std::string("&page=4&country=DE")},
             {APITeamRequestAccept(70, 66), "apix/team_request_accept",
              kLogin + std::string("&user_id_request=70&team_id=66")},
             {APITeamRequestSpeedUp(40, 11, true), "apix/team_request_wait_speedup", "user_id=40&type=11&is_reset=1"},
             {APITeamKickMember(70, 40, 73), "apix/team_kick_member", "team_id=70&user_id=40&moderator_user_id=73"},
             {APITeamClaimSystemGift(75, 9), "apix/team_claim_system_gift",
              "device_id=DEV&app_ver=1.5.0&user_id=40&team_id=75&request_id=9"},
             {APIHighScoreAdd(1, 2, 3, 4), "apix/highscore_level_add",
              kLogin + std::string("&rest_id=1&tier=2&level=3&score=4")},
             {APIHighScoreGetTeam(1, 99, 7), "apix/highscore_level_get_team",
              kLogin + std::string("&rest_id=1&tier=99&level=7")},
             {KitchenRival::APIGetJoinEvent(22), "KitchenRival/user_get_join_event_kr",
              "device_id=DEV&app_ver=1.5.0&event_id=22&user_id=40"},
             {KitchenRival::APIAddScore(26, 300), "KitchenRival/event_kr_add_score",
              "device_id=DEV&app_ver=1.5.0&event_id=26&score=300&user_id=40&username=&login_type=1"},
             {KitchenRival::APIGetRewardEvents(), "KitchenRival/event_kr_get_reward_events",
              "user_id=40&username=&login_type=1"},
             {KitchenRival::APIAddScoreMulti({{12, 40}}), "KitchenRival/event_kr_add_multi",
              "device_id=DEV&app_ver=1.5.0&user_id=40&list_score=%5B%7B%22event_id%22%3A12%2C%22score%22%3A40%7D%5D"},
             {EventCT::APIGetLeaderBoard(34), "apix/event_ct_get_leaderboard", "user_id=40&event_id=34"},
             {EventCT::APIGetLeaderBoardChampion(35, 2), "apix/event_ct_get_leaderboard_champions",
              "event_id=35&page=2"},
             {EventCT::APISetGetUserRest(32, 3, false), "apix/event_ct_set_get_user_rest",
              kLogin + std::string("&event_id=32&rest_id=3&force_set=0")},
             {APIRefreshToken(), "apix/user_refresh_token", "device_id=DEV&app_ver=1.5.0&refresh_token=renew"},
         }) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(c.request.protocol(), c.path);
        EXPECT_EQ(Form(c.request), c.form);
        // The refresh carries the refresh token, which proves the session whatever became of its access token.
        EXPECT_EQ(c.request.NeedAuthenticate, c.path != "apix/user_refresh_token");
    }
}

TEST_F(RequestForms, DescribeTheDeviceAfterTheirOwnFields) {
    const std::vector<std::string> description{"user_id", "client_info", "basic_info"};
    const auto tail = [&](const APIBase& request, std::vector<std::string> head) {
        head.insert(head.begin(), {"device_id", "app_ver"});
        head.insert(head.end(), description.begin(), description.end());
        EXPECT_EQ(Names(request), head) << request.protocol();
    };
    tail(APILoginByDevice(), {"username"});
    tail(APILoginByApple(), {"login_type", "username", "fullname", "token", "avatar_url"});
    EXPECT_EQ(APILoginByDevice().GetPostData().Find("username"), DataLoginUtils::GetDeviceID());
    EXPECT_EQ(APILoginByApple().GetPostData().Find("login_type"), "2");

    // A player who signed in by device describes the device only with a forced push.
    DataLoginUtils::SetSyncLoginType(LoginType::kDevice);
    const std::vector<std::string> push{"device_id",  "app_ver",   "user_id",        "username",
                                        "login_type", "data_sync", "last_time_sync", "is_force_update"};
    EXPECT_EQ(Names(APIPushData("a&b", false)), push);
    EXPECT_EQ(APIPushData("a&b", false).GetPostData().Find("data_sync"), "a&b");
    std::vector<std::string> forced = push;
    forced.insert(forced.end(), {"client_info", "basic_info"});
    EXPECT_EQ(Names(APIPushData("a&b", true)), forced);
}

// A result's fields come from the members of "data", or from the whole of it; what does not read leaves the field
// empty and the result damaged, and a member that is absent or null leaves it as it was.
TEST(ResultFields, ReadFromTheirMembersOrTheWholeData) {
    struct Case {
        const char* path;
        const char* reply;
        const char* read;
    };
    for (const Case& c : std::vector<Case>{
             {"apix/email_user_check_has_mail_new", R"~({"status":0,"data":{"has_email":4}})~", R"~({"has_email":4})~"},
             {"apix/email_user_check_has_mail_new", R"~({"status":0,"data":"{\"has_email\":\"x\"}"})~",
              R"~(damaged {"has_email":0})~"},
             {"apix/user_ref_get", R"~({"status":0,"data":{"user_ref_id":null}})~", R"~({"user_ref_id":0})~"},
             {"apix/user_ref_get", R"~({"status":0,"data":[7]})~", R"~({"user_ref_id":0})~"},
             {"apix/user_segments", R"~({"status":0,"data":{"type":"payer"}})~", R"~({"type":"payer"})~"},
             {"apix/team_invite_get_inviting", R"~({"status":0,"data":"[3,4]"})~", R"~({"(data)":[3,4]})~"},
             {"apix/team_invite_get_inviting", R"~({"status":0,"data":{"0":3}})~", R"~({"(data)":[]})~"},
             {"apix/team_invite_get_inviting", R"~({"status":0,"data":"[3,\"x\"]"})~", R"~(damaged {"(data)":[]})~"},
             {"KitchenRival/event_kr_get_reward_events", R"~({"status":0,"data":""})~", R"~({"(data)":null})~"},
             {"KitchenRival/event_kr_get_reward_events", R"~({"status":0,"data":"[5]"})~", R"~({"(data)":[5]})~"},
             {"apix/event_ct_get_leaderboard_champion_me", R"~({"status":0,"data":{"user_id":40,"rank":2}})~",
              R"~({"(data)":{"user_id":40,"score":0,"rank":2}})~"},
             {"apix/event_ct_get_leaderboard_champion_me", R"~({"status":0,"data":"[1]"})~",
              R"~({"(data)":{"user_id":0,"score":0,"rank":0}})~"},
             {"apix/event_ct_get_leaderboard", R"~({"status":0,"data":[{"user_id":1,"score":9}]})~",
              R"~({"(data)":[{"user_id":1,"score":9,"rank":0}]})~"},
             // A flat reply without the envelope, and none at all for an empty one.
             {"apix/country", R"~({"status":"success","country":"Elsewhere"})~", "{}"},
             {"apix/country", "", "null"},
         }) {
        SCOPED_TRACE(std::string(c.path) + " " + c.reply);
        EXPECT_EQ(Read(c.reply, c.path), c.read);
    }
    const auto country = std::dynamic_pointer_cast<APIGetCountryResult>(
        APIResultBase::_Parse(R"~({"status":"success","city":"C"})~", "apix/country"));
    ASSERT_TRUE(country);
    EXPECT_TRUE(country->IsSucessRequest());
    EXPECT_EQ(country->city, "C");
}

// The other kinds of field: texts that hold JSON, times, a whole "data" only when it holds something, and one that a
// result does without.
TEST(ResultFields, ReadAsTextTimeOrWholeDataIfAny) {
    struct Case {
        const char* path;
        const char* reply;
        const char* read;
    };
    for (const Case& c : std::vector<Case>{
             // Members that hold JSON are kept as their text; an unreadable time leaves the smallest date.
             {"apix/world_tour_data_get_info",
              R"~({"status":0,"data":{"data":{"a":[1]},"world_tour_data_i":"[2]",)~"
              R"~("world_tour_data_f":null,"world_tour_data_s":7}})~",
              R"~({"data":"{\"a\":[1]}","world_tour_data_i":"[2]","world_tour_data_f":"","world_tour_data_s":"7"})~"},
             {"apix/event_time_get_all",
              R"~({"status":0,"data":{"event_ct":"2024/06/13 08:30:00","event_wt":"2024/13/01 00:00:00",)~"
              R"~("event_wqt":5}})~",
              R"~({"event_ct":"2024-06-13T08:30:00","event_wt":"0001-01-01T00:00:00",)~"
              R"~("event_wqt":"0001-01-01T00:00:00","team_quest":"0001-01-01T00:00:00"})~"},
             // An empty "data" is no record, and a damaged one leaves none.
             {"apix/event_ct_set_get_user_rest", R"~({"status":0,"data":{}})~", R"~({"(data if any)":null})~"},
             {"KitchenRival/event_kr_get_leaderboard_me", R"~({"status":0,"data":{}})~", R"~({"(data if any)":null})~"},
             {"KitchenRival/event_kr_get_leaderboard_me", R"~({"status":0,"data":{"rank":3}})~",
              R"~({"(data if any)":{"user_id":0,"score":0,"rank":3,"last_time_update":""}})~"},
             {"KitchenRival/event_kr_get_leaderboard_me", R"~({"status":0,"data":{"rank":"x"}})~",
              R"~(damaged {"(data if any)":null})~"},
             // A list that the result can do without is left out when it does not read, and the reply stays sound.
             {"apix/event_get_reward", R"~({"status":0,"data":[{"id":2,"rank_to":"x"}]})~",
              R"~({"(data, forgiven)":null})~"},
             {"apix/event_get_reward", R"~({"status":0,"data":[]})~", R"~({"(data, forgiven)":[]})~"},
             {"KitchenRival/event_kr_get_leaderboard_me", R"~({"status":0,"data":"{ }"})~",
              R"~({"(data if any)":null})~"},
         }) {
        SCOPED_TRACE(std::string(c.path) + " " + c.reply);
        EXPECT_EQ(Read(c.reply, c.path), c.read);
    }
}

// Every push's reply that reads gives the game the other device's state, 0 where it names none; one that does not
// read leaves it.
TEST(ResultFields, APushsReplySetsTheOtherDevicesState) {
    APIServerManager::sync_other_device = 5;
    const auto push = [](std::string_view reply) { (void)APIResultBase::_Parse(reply, "apix/user_sync_data"); };
    push(R"~({"status":0,"data":{"all_data":{"a":1}}})~");
    EXPECT_EQ(APIServerManager::sync_other_device, 0);
    APIServerManager::sync_other_device = 5;
    push(R"~({"status":0,"data":{"sync_other_device":2,"need_relogin":"x"}})~");
    EXPECT_EQ(APIServerManager::sync_other_device, 5);
    push(R"~({"status":0,"data":{"sync_other_device":2}})~");
    EXPECT_EQ(APIServerManager::sync_other_device, 2);
    push(R"~({"status":0,"data":{"sync_other_device":null}})~");
    EXPECT_EQ(APIServerManager::sync_other_device, 0);
    APIServerManager::sync_other_device = 0;
}

// A reader that catches its own reading error keeps what it read, but logs the error under its name and marks the reply
// damaged, as one whose error reaches the envelope's reading does.
TEST(ResultFields, AHandWrittenReaderLogsAndMarksWhatItCannotRead) {
    struct Case {
        const char* path;
        const char* reply;
        const char* logged;
    };
    for (const Case& c : std::vector<Case>{
             {"apix/team_info_get_list", R"~({"status":0,"data":{"12":"{\"id\":"}})~", "APITeamInfoGetListResult : "},
             {"apix/user_info_get_list", R"~({"status":0,"data":{"40":"[1"}})~", "APIUserInfoGetListResult : "},
             {"apix/highscore_level_get_team", R"~({"status":0,"data":[1]})~", "APIHighScoreGetTeamResult : "},
             {"apix/highscore_level_get_friend", R"~({"status":0,"data":[1]})~", "APIHighScoreGetFriendResult : "},
             {"apix/highscore_level_get_global", R"~({"status":0,"data":{"global":[1]}})~",
              "APIHighScoreGlobalResult : "},
             {"apix/event_popup_get", R"~({"status":0,"data":[1]})~", "APIEventPopupGetResult : "},
             {"apix/world_tour_get_all", R"~({"status":0,"data":{"event_data":[1]}})~", "APIWorldTourGetAllResult : "},
             {"apix/event_get_event_this_week", R"~({"status":0,"data":{"id":"x"}})~", "APIGetEventResult : "},
             {"apix/event_rank_get_me", R"~({"status":0,"data":{"7":"[1"}})~", "APIEventRankGetMeResult : "},
         }) {
        SCOPED_TRACE(c.path);
        const std::shared_ptr<APIResultBase> result = APIResultBase::_Parse(c.reply, c.path);
        EXPECT_TRUE(result->IsSucessRequest());
        EXPECT_TRUE(result->damaged);
        EXPECT_TRUE(WasLogged(c.logged));
    }
}

// A score's add reply that cannot be read stops there: what was read before stays, and nothing is logged or marked.
TEST(ResultFields, AnAddReplyThatCannotBeReadKeepsWhatCameBeforeAndSaysNothing) {
    const auto add = std::dynamic_pointer_cast<APIHighScoreAddResult>(
        APIResultBase::_Parse(R"~({"status":0,"data":{"rest_id":2,"tier":"x"}})~", "apix/highscore_level_add"));
    ASSERT_TRUE(add);
    EXPECT_EQ(add->rest_id, 2);
    EXPECT_FALSE(add->damaged);
    EXPECT_FALSE(WasLogged("APIHighScoreAddResult"));
    const auto multi = std::dynamic_pointer_cast<APIHighScoreAddMultiResult>(
        APIResultBase::_Parse(R"~({"status":0,"data":{"data":5}})~", "apix/highscore_level_add_multi"));
    ASSERT_TRUE(multi);
    EXPECT_TRUE(multi->listUpdated.empty());
    EXPECT_FALSE(multi->damaged);
    EXPECT_FALSE(WasLogged("APIHighScoreAddMultiResult"));
    // The weekly event's batch of scores is dropped as silently.
    const auto weekly = APIResultBase::_Parse(R"~({"status":0,"data":[1]})~", "apix/event_user_send_score_multi");
    ASSERT_TRUE(weekly);
    EXPECT_FALSE(weekly->damaged);
    EXPECT_FALSE(WasLogged("APIHighScoreEventMultiAddResult"));
}
