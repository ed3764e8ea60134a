/*
 * Checks how replies are read and how requests behave when the server or the network fails them.
 * The Envelope tests hand JSON straight to the parser and need no server. The Requests tests go
 * through APIHandler to the development server, where injected faults, expired tokens and canned
 * replies bring out retries, token refresh, unpacking and tracking. Their shared helper runs the
 * game until the request has ended and hands back what its callbacks received.
 */
#include "data/remote/firebase_controller.h"
#include "engine/io/compression.h"
#include "engine/net/network.h"
#include "harness/fake_services.h"
#include "server/api/api_handler.h"
#include "server/api/api_server_cfg.h"
#include "server/login/data_login_utils.h"
#include "server/online_test.h"
#include "server/player/player_requests.h"

namespace {

using devserver::Fault;

constexpr const char* kTesterPath = "/apix/utc";

// A reply that was read fills result, a failure fills code, and calls counts both.
struct Outcome {
    std::shared_ptr<APIResultBase> result;
    std::optional<int64_t> code;
    int calls = 0;
};

class Requests : public OnlineTest {
protected:
    static Outcome Send(const APIBase& request) {
        Outcome outcome;
        APIHandler::SendPost(
            request, [&](const std::shared_ptr<APIResultBase>& result) { outcome.result = result, ++outcome.calls; },
            [&](int64_t code, const std::string&) { outcome.code = code, ++outcome.calls; });
        // The callbacks write into the local outcome, so the request has to end within this
        // second. The shared counter catches one that ends twice, in both ways, or not at all.
        RunFor(1);
        EXPECT_EQ(outcome.calls, 1);
        return outcome;
    }
};

TEST(Envelope, ReadsWhatItCan) {
    struct Case {
        const char* json;
        bool success;
        const char* message;
        bool object;
        bool array;
    };
    // The status counts as text: 0 and "0" succeed, "00" does not. Data given as text is parsed
    // again, so "[1]" becomes an array. With "abc" that parsing fails after the status was read,
    // so the reply still succeeds, but the msg behind it is never reached and the default message
    // stays.
    for (const Case& c : std::vector<Case>{
             {R"({"status":0,"data":{},"msg":"hi","msg_params":[1]})", true, "hi", true, false},
             {R"({"status":"0","data":"[1]"})", true, "unexpected_error_msg", false, true},
             {R"({"status":"00","data":null,"msg":"no"})", false, "no", false, false},
             {R"({"status":0,"data":"abc","msg":"unread"})", true, "unexpected_error_msg", false, false},
             {R"({"status":0,"da)", false, "unexpected_error_msg", false, false},
             {"[]", false, "unexpected_error_msg", false, false},
         }) {
        SCOPED_TRACE(c.json);
        const auto result = APIResultBase::_Parse(c.json, "apix/unregistered");
        EXPECT_EQ(result->IsSucessRequest(), c.success);
        EXPECT_EQ(result->GetMessage(), c.message);
        EXPECT_EQ(result->dataResponse.has_value(), c.object);
        EXPECT_EQ(result->dataJArray.has_value(), c.array);
    }
    EXPECT_EQ(APIResultBase::_Parse("", "apix/country"), nullptr);
    // The country's reply reports success with a word instead, so "0" is no success there.
    EXPECT_FALSE(APIResultBase::_Parse(R"({"status":"0"})", "apix/country")->IsSucessRequest());
}

TEST(Envelope, ReadsMessageParametersAsText) {
    EXPECT_EQ(APIResultBase::_Parse(R"({"status":0,"msg_params":5})", "apix/unregistered")->msg_params, "5");
    const auto listed = APIResultBase::_Parse(R"({"status":0,"msg":"hi","msg_params":{"a":"b"}})", "apix/unregistered");
    // An object does not read as text, so the parameters stay empty, while the msg before them is
    // kept.
    EXPECT_EQ(listed->msg_params, "");
    EXPECT_EQ(listed->msg, "hi");
}

TEST(Envelope, HasAClassOfItsOwnOnlyForTheKnownPaths) {
    const std::vector<std::string> registered = APIResultBase::Registered();
    // Registering or removing a result class changes this count.
    EXPECT_EQ(registered.size(), 84);
    for (const char* path : {"apix/user_winlose_game", "apix/email_user_read_new", "apix/event_user_send_score",
                             "apix/event_popup_claim", "apix/user_delete_account "}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(Contains(registered, std::string(path)));
        const std::shared_ptr<APIResultBase> result = APIResultBase::_Parse(R"({"status":0})", path);
        // Through a reference to a polymorphic class, typeid gives the object's own type, so a
        // derived result would not pass.
        const APIResultBase& read = *result;
        EXPECT_EQ(typeid(read), typeid(APIResultBase));
    }
}

TEST_F(Requests, AreSentThreeTimesAtMost) {
    // Two failures leave the third attempt to succeed, which makes 3 requests. The lasting fault
    // below uses up 3 more, hence 6, and with the network off nothing is added.
    server.Inject(kTesterPath, Fault::Fail, 2);
    EXPECT_TRUE(std::dynamic_pointer_cast<APITesterDeviceResult>(Send(APITesterDevice()).result));

    server.Inject(kTesterPath, Fault::Fail);
    EXPECT_EQ(Send(APITesterDevice()).code, 500);
    EXPECT_EQ(RequestsTo(kTesterPath).size(), 6);

    Network::SetEnabled(false);
    EXPECT_EQ(Send(APITesterDevice()).code, 0);
    EXPECT_EQ(RequestsTo(kTesterPath).size(), 6);
}

TEST_F(Requests, RefreshAnExpiredTokenOnce) {
    LogIn();
    const std::string expired = DataLoginUtils::Token();
    server.ExpireTokens();
    EXPECT_TRUE(Send(APIUserWinLoseGame(3, "3_1_007", true)).result->IsSucessRequest());
    // The refused request led to a refresh and was then sent again, so the second entry in the
    // log, at(1), is the repeat. It must carry the same form as the first.
    EXPECT_NE(DataLoginUtils::Token(), expired);
    EXPECT_FALSE(RequestsTo("/apix/user_refresh_token").at(0).headers.contains("authorization"));
    EXPECT_TRUE(
        RequestsTo("/apix/user_winlose_game").at(1).body.ends_with("login_type=0&lvl=3_1_007&rest_id=3&is_win=1"));

    // The refresh above brought a valid token, so it has to expire again before the forged refresh
    // token comes into play. The request then reaches the server twice and ends with 401.
    server.ExpireTokens();
    DataLoginUtils::SetRefreshToken("forged");
    EXPECT_EQ(Send(APIUserPotential()).code, 401);
    EXPECT_EQ(RequestsTo("/apix/user_potential").size(), 2);
}

TEST_F(Requests, UnpackGzipAndFailWhenTheyCannot) {
    const std::string packed = Gzip::Compress(R"({"status":0,"data":{"t":1}})");
    Reply(kTesterPath, packed);
    EXPECT_EQ(dynamic_cast<APITesterDeviceResult&>(*Send(APITesterDevice()).result).t, 1);

    Reply(kTesterPath, packed.substr(0, packed.size() / 2));
    // The HTTP exchange itself went well, so the failure callback receives 200 although the body
    // could not be unpacked.
    EXPECT_EQ(Send(APITesterDevice()).code, 200);
    // These are 34,603,008 blanks, which pack into a small body but are refused on unpacking.
    Reply(kTesterPath, Gzip::Compress(std::string(33 << 20, ' ')));
    EXPECT_EQ(Send(APITesterDevice()).code, 200);
}

TEST_F(Requests, DeleteTheAccountByThePathThatEndsInABlank) {
    LogIn();
    EXPECT_TRUE(Send(APIUserDeleteAccount()).result->IsSucessRequest());
    // The account's save is gone from the server's database, not just from the game.
    EXPECT_EQ(CloudSave(DataLoginUtils::SyncUserId()).Size(), 0);
}

TEST_F(Requests, AreTrackedUnderTheRemoteFilter) {
    auto& analytics = platform::Analytics::Replace<RecordedAnalytics>();
    FirebaseController::Instance()->firebaseInitialized = true;
    // The filter has to be in place before the first request, as it decides what is recorded.
    FirebaseController::apiServerTracking = std::make_shared<APIServerCfg>(
        APIServerCfg{.enable_tracking_api = 1, .tracking_api_urls = {"apix/utc"}, .tracking_api_error_codes = {200}});

    Send(APIGetCountry());
    server.Inject(kTesterPath, Fault::Fail, 1);
    Send(APITesterDevice());
    // Starts count attempts: the tester's failed one and its repeat make 2, and the country's
    // path, which is not listed, adds none. The failed attempt had code 500, which is not among
    // the listed codes, so no failure is recorded.
    EXPECT_EQ(analytics.Count("API_CALL_START"), 2);
    EXPECT_EQ(analytics.Count("API_CALL_SUCCESS"), 1);
    EXPECT_EQ(analytics.Count("API_CALL_FAIL"), 0);
    // The lengths go as integers and the request's time, a float, as text.
    const auto success = std::ranges::find(analytics.events, "API_CALL_SUCCESS", &RecordedAnalytics::Entry::name);
    // The iterator is dereferenced below, so the test must stop here if nothing was found.
    ASSERT_NE(success, analytics.events.end());
    std::map<std::string, std::size_t> kinds;  // the alternative each went as: 0 integer, 1 real, 2 text
    for (const auto& [name, value] : success->parameters) kinds[name] = value.index();
    EXPECT_EQ(kinds.at("data_send"), 0u);
    EXPECT_EQ(kinds.at("data_received"), 0u);
    EXPECT_EQ(kinds.at("time_request"), 2u);

    // A status of 1 is a failure that arrives with HTTP code 200, which is listed, so this one is
    // recorded. Its message of 150 characters is cut to 100.
    Reply(kTesterPath, Json{{"status", 1}, {"msg", std::string(150, 'x')}}.Write());
    Send(APITesterDevice());
    EXPECT_EQ(analytics.Last("API_CALL_FAIL")["msg"], std::string(100, 'x'));
}

}  // namespace
