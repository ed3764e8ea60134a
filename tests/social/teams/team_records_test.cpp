/*
 * Checks the team and chat records, the requests and replies that carry them, and the rules built
 * on top of them. Two small builders make teams and chat lines, and each test feeds these, or
 * literal JSON, to the code and reads back the outcome. The plain tests parse and compare records
 * alone, while the fixture tests first fix who the player is, because telling own lines from other
 * people's depends on it. Those rules keep their lists, markers and counters in static state, so
 * the calls within a test build on one another and their order matters. Time moves only where a
 * test jumps the wall clock.
 */
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "foundation/events/event_manager.h"
#include "foundation/time/time_utils.h"
#include "harness/game_test.h"
#include "platform/local_notifications.h"
#include "server/login/data_login_utils.h"
#include "social/chat/message_data.h"
#include "social/teams/api.h"
#include "social/teams/choose_boost_data_cfg.h"
#include "social/teams/social_helper.h"
#include "social/teams/social_manager.h"
#include "social/teams/team_requests.h"
#include "ui/notifications/device_notification.h"

namespace {

// The defaults describe an ordinary member of a team of five, so a test spells out only what it
// varies. Score comes last, so varying it alone means repeating 5 and 0 before it.
std::shared_ptr<TeamData> Team(int id, JOIN_TEAM_STATUS status, int members = 5, int role = 0, int score = 0) {
    return std::make_shared<TeamData>(
        TeamData{.id = id, .member = members, .score = score, .join_status = status, .member_role = role});
}

// Expiry and answers stay unset here; a test that depends on them fills them in before handing the
// line over.
std::shared_ptr<MessageData> Line(int requestId, int userId, MESSAGE_TYPE type = MESSAGE_TYPE::CHAT) {
    auto line = std::make_shared<MessageData>();
    line->request_id = requestId;
    line->user_id = userId;
    line->request_type = type;
    return line;
}

// The help request table also writes this id as the text "40" in a list of answerers, so the two
// must change together.
constexpr int kMe = 40;

class TeamRules : public GameTest {
protected:
    // GoogleTest builds a new fixture for each test, so the id is in place before the body adds
    // its first line.
    TeamRules() { DataLoginUtils::SetSyncUserId(kMe); }
};

}  // namespace

TEST(TeamRecords, CompareSeesOnlyWhatTheScreensRedrawFor) {
    // Compare answers true for a difference. Each case below alters one field of this team, so a
    // failure points at the field that went unnoticed.
    const auto joined = Team(7, JOIN_TEAM_STATUS::JOINED);
    EXPECT_FALSE(TeamData::Compare(joined, Team(7, JOIN_TEAM_STATUS::JOINED, 5, 0, 900))) << "a score alone";
    EXPECT_TRUE(TeamData::Compare(joined, Team(7, JOIN_TEAM_STATUS::JOINED, 6)));
    EXPECT_TRUE(TeamData::Compare(joined, Team(7, JOIN_TEAM_STATUS::WAITTING_FOR_ACCEPTION)));
    EXPECT_TRUE(TeamData::Compare(joined, Team(7, JOIN_TEAM_STATUS::JOINED, 5, 1)));
    EXPECT_TRUE(TeamData::Compare(joined, Team(8, JOIN_TEAM_STATUS::JOINED)));
    EXPECT_TRUE(TeamData::Compare(nullptr, joined));
    EXPECT_TRUE(TeamData::Compare(joined, nullptr));
    EXPECT_FALSE(ParseJson<TeamData>(R"({"id":3})").IsJoinedTeamOrRequestJoinTeam()) << "no join_status is none";
}

TEST(TeamRecords, AnExpiryIsReadOnceAndAnUnreadableOneHasExpired) {
    MessageData line;
    // Half an hour ahead of the clock. The first IsExpiredMsg call reads this text and keeps the
    // result, so the field has to be set before anyone asks.
    line.time_expired = "2024/06/12 12:30:00";
    EXPECT_FALSE(line.IsExpiredMsg()) << "the clock starts at noon";
    line.time_expired = "2020/01/01 00:00:00";
    EXPECT_FALSE(line.IsExpiredMsg()) << "the first reading stays";

    MessageData broken;
    broken.time_expired = "12 June, noon";
    EXPECT_TRUE(broken.IsExpiredMsg());
    broken.time_expired = "2030/01/01 00:00:00";
    EXPECT_TRUE(broken.IsExpiredMsg()) << "a failed reading is not tried again";
    EXPECT_TRUE(MessageData{}.IsExpiredMsg());

    // The ids are strings inside a JSON array that is itself held as text, so they come back as
    // strings, not numbers.
    line.accepted_users = R"(["12","40"])";
    EXPECT_EQ(line.ParseAcceptedUsers(), (std::vector<std::string>{"12", "40"}));
    line.accepted_users.clear();
    EXPECT_TRUE(line.ParseAcceptedUsers().empty());
}

TEST(TeamRecords, RepliesReadTheirTextsOfJson) {
    // _Parse picks the result class from the path, hence the cast. The empty team_info must leave
    // a null pointer, not a blank team, while the reply itself still parses.
    const auto me = std::dynamic_pointer_cast<APITeamMeResult>(
        APIResultBase::_Parse(R"({"status":"0","data":{"team_info":""}})", "apix/team_me"));
    ASSERT_TRUE(me);
    EXPECT_FALSE(me->teamDatas);
    EXPECT_FALSE(me->memberDatas);

    // The records are JSON inside JSON strings, which is why their quotes are escaped: the reply
    // is parsed first, then each text. The member's help points are the sum 2 + 3 = 5.
    const auto full = std::dynamic_pointer_cast<APITeamMeResult>(
        APIResultBase::_Parse(R"({"status":"0","data":{"team_info":"{\"id\":7,\"name\":\"Spoons\",\"join_status\":0}",)"
                              R"("mem":"[{\"id\":40,\"boost_point\":2,\"heart_point\":3}]"}})",
                              "apix/team_me"));
    ASSERT_TRUE(full && full->teamDatas && full->memberDatas);
    EXPECT_EQ(full->teamDatas->name, "Spoons");
    EXPECT_EQ(full->memberDatas->front()->help_point(), 5);

    // An empty object as the text counts as no team, just as empty text does.
    const auto info = std::dynamic_pointer_cast<APITeamGetInfoResult>(
        APIResultBase::_Parse(R"({"status":"0","data":{"team_info":"{}","mem":"{}"}})", "apix/team_get_info"));
    ASSERT_TRUE(info);
    EXPECT_FALSE(info->teamDatas);

    const auto objectNotText = std::dynamic_pointer_cast<APITeamMeResult>(
        APIResultBase::_Parse(R"({"status":"0","data":{"team_info":{"id":7}}})", "apix/team_me"));
    EXPECT_FALSE(objectNotText->teamDatas) << "a record sent as an object is a fault of the reply";

    const auto search = std::dynamic_pointer_cast<APITeamSearchResult>(
        APIResultBase::_Parse(R"({"status":"0","data":{}})", "apix/team_search"));
    ASSERT_TRUE(search);
    EXPECT_TRUE(search->teamDatas.empty());

    // The keys are team ids. Of the three entries, the empty text and the text "null" are dropped
    // instead of stored as null pointers, so only 12 remains.
    const auto map = std::dynamic_pointer_cast<APITeamInfoGetListResult>(
        APIResultBase::_Parse(R"({"status":"0","data":{"12":"{\"id\":12,\"name\":\"Ladles\"}","40":"","41":"null"}})",
                              "apix/team_info_get_list"));
    ASSERT_TRUE(map);
    ASSERT_EQ(map->teamDatas.size(), 1);
    EXPECT_EQ(map->teamDatas.at(12)->name, "Ladles");
}

TEST(TeamRecords, TheBareFormsCarryOnlyTheirOwnFields) {
    const std::vector<std::pair<std::string, HttpForm>> bare = {
        {"kick", APITeamKickMember(7, 40, 41).GetPostData()},
        {"assign", APITeamAssignModerator(7, 40, 41).GetPostData()},
        {"speed-up", APITeamRequestSpeedUp(40, 11, true).GetPostData()},
        {"invite", APITeamInviteMember(7, 40, "hi", 41).GetPostData()},
    };
    // These four requests leave out the device and version fields; APITeamMe, checked at the end,
    // does carry device_id.
    for (const auto& [name, form] : bare) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(form.Find("device_id"));
        EXPECT_FALSE(form.Find("app_ver"));
    }
    EXPECT_EQ(APITeamRequestSpeedUp(40, 11, true).GetPostData().Find("is_reset"), "1");
    const HttpForm create = APICreateTeam("Spoons", TEAM_TYPE::CLOSED, " about ", 3, 12).GetPostData();
    EXPECT_EQ(create.Find("team_type"), "1");
    // The spaces around the description survive, so the form does not trim what was typed.
    EXPECT_EQ(create.Find("team_description"), " about ");
    EXPECT_TRUE(APITeamMe().GetPostData().Find("device_id"));
}

TEST_F(TeamRules, TheChatListsReplaceInPlaceAndTakeTheFirstBatchOnce) {
    SocialHelper::SetChatCurrentMsg({Line(1, 12), Line(2, kMe), Line(3, 12)});
    // Same request id as the second line, but another type: a match on id replaces the old line
    // where it stands. Id 4 has no match and is appended, giving 3 + 1 = 4.
    auto answered = Line(2, kMe, MESSAGE_TYPE::HEART);
    SocialHelper::AddToListCurrentMsg(answered);
    SocialHelper::AddToListCurrentMsg(Line(4, 12));
    const auto& current = SocialHelper::listCurrentChatMessage();
    ASSERT_EQ(current.size(), 4);
    // Compares pointers, so it is the new object itself that must sit at index 1.
    EXPECT_EQ(current[1], answered);

    SocialHelper::SetListChatNewMessage({Line(1, kMe)});
    // The list already holds a line, so this whole batch of two is ignored.
    SocialHelper::SetListChatNewMessage({Line(5, 12), Line(6, 12)});
    EXPECT_EQ(SocialHelper::listChatNewMessage().size(), 1) << "only the first batch of a run";
    SocialHelper::AddToListChatNewMessage(Line(7, kMe));
    EXPECT_EQ(SocialHelper::listChatNewMessage().size(), 1) << "the player's own line";
}

// The player's own lines alone never light the team button's dot, whatever marker was saved.
TEST_F(TeamRules, OnlyAnotherPlayersUnseenLineIsNew) {
    // A marker saved from an earlier chat, in which a team mate wrote the last line.
    SocialHelper::SetChatCurrentMsg({Line(90, 12)});
    // The marker is taken from the current chat list, so that list has to be filled first.
    SocialHelper::SetLastSeenMsgOfFriend();
    ASSERT_EQ(SocialHelper::GetSavedLastSeenMsgOfFriend(), 90);
    // Neither id equals the saved 90, so a bare comparison of ids would report news; the sender
    // must be weighed too.
    SocialHelper::SetListChatNewMessage({Line(1, kMe), Line(2, kMe)});
    EXPECT_FALSE(SocialHelper::HasNewMessage());

    SocialHelper::AddToListChatNewMessage(Line(3, 12));
    EXPECT_TRUE(SocialHelper::HasNewMessage());
    SocialHelper::SetChatCurrentMsg(SocialHelper::listChatNewMessage());
    SocialHelper::SetLastSeenMsgOfFriend();
    EXPECT_FALSE(SocialHelper::HasNewMessage());
    SocialHelper::AddToListChatNewMessage(Line(4, 12));
    EXPECT_TRUE(SocialHelper::HasNewMessage());
}

TEST_F(TeamRules, AHelpRequestCountsWhileThePlayerCanStillAnswerIt) {
    struct Case {
        const char* what;
        int sender;
        MESSAGE_TYPE type;
        int answers;
        const char* answeredBy;
        const char* expires;
        int counted;
    };
    // The clock stands at noon, so 13:00 is still open and 11:00 is past. Against the open first
    // row, the others show what rules a request out: three answers, the player among the
    // answerers, a past expiry, the player as sender, or a booster.
    for (const Case& c : std::vector<Case>{
             {"open coin request", 12, MESSAGE_TYPE::COIN, 2, "[\"12\"]", "2024/06/12 13:00:00", 1},
             {"complete", 12, MESSAGE_TYPE::COIN, 3, "", "2024/06/12 13:00:00", 0},
             {"answered by the player", 12, MESSAGE_TYPE::HEART, 1, "[\"40\"]", "2024/06/12 13:00:00", 0},
             {"expired", 12, MESSAGE_TYPE::HEART, 0, "", "2024/06/12 11:00:00", 0},
             {"the player's own", kMe, MESSAGE_TYPE::HEART, 0, "", "2024/06/12 13:00:00", 0},
             {"a booster", 12, MESSAGE_TYPE::BOOST, 0, "", "2024/06/12 13:00:00", 0},
         }) {
        SCOPED_TRACE(c.what);
        // A fresh line for each row, since a line keeps its first reading of the expiry.
        auto line = Line(9, c.sender, c.type);
        line->accepted_number = c.answers;
        line->accepted_users = c.answeredBy;
        line->time_expired = c.expires;
        SocialHelper::SetChatCurrentMsg({line});
        EXPECT_EQ(SocialHelper::GetMessageRequestCount(), c.counted);
    }
}

TEST(TeamRecords, TheBoostersToAskForAreRealOnesWithPicturesAndNames) {
    const auto& boosts = ChooseBoostDataCfg::Get().chooseBoostDatas;
    // Without a minimum size, an empty table would pass the loop unchecked.
    ASSERT_GE(boosts.size(), 2);
    for (const ChooseBoostData& boost : boosts) {
        EXPECT_LT(static_cast<int>(boost.type), static_cast<int>(BOOST_TYPE::BOOST_TYPE_COUNT));
        EXPECT_TRUE(Sprite::Find("common/" + boost.img)) << boost.img;
        EXPECT_TRUE(Terms::Exists(boost.name)) << boost.name;
    }
}

// With the shipped table: the first popup after a win from the day after the unlock, then one a week while
// invitations wait, and the reminders at ten in the morning of the weeks after the last popup.
TEST_F(TeamRules, TheInvitationPopupWaitsForADayAndAWinAndThenAWeek) {
    // Social features must be unlocked first, or the false answers below could come from the lock
    // instead of the popup rules.
    GameConfigManager::Instance()->tableGlobal->socialCfg = LevelConfigure(1, 0, 1);
    ASSERT_TRUE(SocialManager::IsUnlockSocial());
    auto inviting = Team(7, JOIN_TEAM_STATUS::NONE);
    inviting->name = "Spoons";
    inviting->owner_name = "Mia";
    API::currentTeamInviteData = std::vector{inviting};
    // Asking is not free of effects: a true answer uses up the counted win and starts the wait, so
    // each call below is a step of the scenario.
    const auto popup = [] { return SocialHelper::CanAutoPopupInvite(); };

    SocialHelper::CheckSetDateUnLockSocial();
    SocialHelper::CountLevelWinAutoPopupInvite();
    EXPECT_EQ(SocialHelper::GetLevelWinAutoPopupInvite(), 0) << "a win on the day of the unlock";
    EXPECT_FALSE(popup());

    Clock::JumpWallClock(86'400);
    EXPECT_FALSE(popup()) << "no win since";
    SocialHelper::CountLevelWinAutoPopupInvite();
    EXPECT_TRUE(popup());
    EXPECT_EQ(SocialHelper::GetLevelWinAutoPopupInvite(), 0);
    EXPECT_FALSE(popup()) << "once a day at most";

    SocialHelper::CheckPushNotificationJoinTeam();
    std::vector<platform::LocalNotification> reminders;
    // Other kinds of reminder may be scheduled too, so only the team ones are kept.
    for (const auto& each : platform::LocalNotifications::Get().Scheduled()) {
        if (DeviceNotification::ReadKind(each.intentData) == LocalNotificationEnum::Join_Team)
            reminders.push_back(each);
    }
    ASSERT_EQ(reminders.size(), 10u);
    const auto near = [](DateTime a, DateTime b) { return std::abs((a - b).TotalSeconds()) < 1; };
    // Ten weekly reminders counted from today's popup: the first after 7 days, the last after 10 x
    // 7 = 70, each at ten o'clock.
    EXPECT_TRUE(near(reminders.front().fireTime, DateTime::Today().AddDays(7).AddHours(10)));
    EXPECT_TRUE(near(reminders.back().fireTime, DateTime::Today().AddDays(70).AddHours(10)));
    EXPECT_NE(reminders.front().text.find("Mia"), std::string::npos) << reminders.front().text;
    EXPECT_NE(reminders.front().text.find("Spoons"), std::string::npos);

    // Six days after the popup is too early, and one more makes seven. No win was counted in
    // between, so later popups need only the week.
    Clock::JumpWallClock(6 * 86'400);
    EXPECT_FALSE(popup());
    Clock::JumpWallClock(86'400);
    EXPECT_TRUE(popup());

    // Another full week makes the popup due again, so the refusal below comes from the membership
    // alone.
    Clock::JumpWallClock(7 * 86'400);
    SocialManager::Instance()->SetTeamData(Team(9, JOIN_TEAM_STATUS::JOINED));
    EXPECT_FALSE(popup()) << "a member is offered no team";
    // The invitations are static and would otherwise outlast this test.
    API::currentTeamInviteData.reset();
}

// A member's leaving reloads the team; the player's own leaves them teamless at once, with an empty chat.
TEST_F(TeamRules, ALeavingLineAboutThePlayerClearsTheTeamAndTheChat) {
    const Ref<SocialManager> social = SocialManager::Instance();
    social->SetTeamData(Team(7, JOIN_TEAM_STATUS::JOINED));
    int leaves = 0;
    EventManager::onTeamLeave.Add([&] { ++leaves; });

    // The line's user is the one who left. A team mate's leaving keeps the player in the team and
    // is added to both chat lists.
    EventManager::onNewMsgRecieveEvent.Raise(Line(1, 12, MESSAGE_TYPE::MEMBER_LEFT));
    EXPECT_TRUE(social->IsJoinTeam());
    EXPECT_EQ(SocialHelper::listCurrentChatMessage().size(), 1u);
    EXPECT_EQ(SocialHelper::listChatNewMessage().size(), 1u);

    EventManager::onNewMsgRecieveEvent.Raise(Line(2, kMe, MESSAGE_TYPE::MEMBER_LEFT));
    // The team record is not dropped but replaced by one with status NONE, and the team just left
    // stays readable in prevTeamData.
    ASSERT_TRUE(social->m_teamData);
    EXPECT_EQ(social->m_teamData->join_status, JOIN_TEAM_STATUS::NONE);
    EXPECT_EQ(social->prevTeamData->id, 7);
    // One event over both lines: the team mate's leaving did not raise it.
    EXPECT_EQ(leaves, 1);
    EXPECT_TRUE(SocialHelper::listCurrentChatMessage().empty());
    EXPECT_TRUE(SocialHelper::listChatNewMessage().empty());
}
