#include "devserver/store/event_calendar.h"
#include "events/weekly/api_event_manager.h"
#include "events/weekly/api_schedule_behavior.h"
#include "events/weekly/ui_event_leader_board.h"
#include "progression/select/pos_selected.h"
#include "server/online_test.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/load_more_item.h"

namespace {

constexpr const char* kSend = "/apix/event_user_send_score";
constexpr const char* kBatch = "/apix/event_user_send_score_multi";

class WeeklyScores : public OnlineTest {
protected:
    WeeklyScores() {
        LogIn();
        bool loaded = false;
        APIEventManager::GetEventData(false, [&loaded] { loaded = true; });
        EXPECT_TRUE(RunUntil([&loaded] { return loaded; }, 10));
    }

    static std::vector<ModelScoreEvent> Unsent() { return APIEventManager::ReadUnsentScores(); }

    // The player's total in the café, as the server has booked it.
    int BookedTotal() {
        bool loaded = false;
        APIEventManager::GetRankMe([&loaded] { loaded = true; });
        EXPECT_TRUE(RunUntil([&loaded] { return loaded; }, 10));
        const auto mine = APIEventManager::dicScoreMe.find("1");
        return mine == APIEventManager::dicScoreMe.end() ? 0 : mine->second.total_score;
    }
};

}  // namespace

// A run whose send fails is kept with the session it was sent with; the resend books it once, even after the first
// send had reached the server and only its answer was lost.
TEST_F(WeeklyScores, ARunWhoseReplyIsLostCountsOnce) {
    ASSERT_TRUE(APIEventManager::eventModel);
    ASSERT_GT(APIEventManager::GetTimeRemainingEvent(), 0);
    server.Inject(kSend, devserver::Fault::Fail, 3);
    APIEventManager::HighScoreSend({.rest_id = 1, .score = 700});
    RunFor(1);
    ASSERT_EQ(Unsent().size(), 1u);
    EXPECT_EQ(Unsent()[0].id_session, 2) << "a fresh install counts from 2";
    EXPECT_EQ(Unsent()[0].event_id, APIEventManager::eventModel->id);

    // The same session sent again is booked, and a third copy is ignored.
    APIEventManager::HighScoreSend({.rest_id = 1, .score = 300});
    RunFor(12);
    EXPECT_EQ(Prefs::GetString(APIEventManager::KEY_NOT_SEND), "[]");
    EXPECT_EQ(BookedTotal(), 1000);
    ASSERT_EQ(RequestsTo(kBatch).size(), 1u);
    APIEventManager::WriteUnsentScores(
        {{.id_session = 2, .event_id = APIEventManager::eventModel->id, .rest_id = 1, .score = 700}});
    APIScheduleBehavior::Instance()->HighScoreEventRetrySend();
    RunFor(1);
    EXPECT_EQ(Prefs::GetString(APIEventManager::KEY_NOT_SEND), "[]");
    EXPECT_EQ(BookedTotal(), 1000);
}

// Offline, every failed batch waits 10 s and tries again; the newest 20 go, and the rest follows the reply.
TEST_F(WeeklyScores, MoreThanABatchGoesInTurns) {
    std::vector<ModelScoreEvent> waiting;
    for (int i = 1; i <= 21; ++i) {
        waiting.push_back(
            {.id_session = 100 + i, .event_id = APIEventManager::eventModel->id, .rest_id = 4, .score = i});
    }
    APIEventManager::WriteUnsentScores(waiting);
    APIScheduleBehavior::Instance()->HighScoreEventRetrySend();
    RunFor(1);
    ASSERT_EQ(Unsent().size(), 1u);
    EXPECT_EQ(Unsent()[0].id_session, 101) << "the oldest waits for the next batch";
    RunFor(11);
    EXPECT_TRUE(Unsent().empty());
}

// A score is taken only while its event runs, for one of its restaurants, and within bounds.
TEST_F(WeeklyScores, TheServerTakesOnlyRunsOfTheRunningEvent) {
    const int id = APIEventManager::eventModel->id;
    const std::string bad[] = {
        Format(R"([{{"id_session":1,"event_id":{},"rest_id":5,"score":10}}])", id),
        Format(R"([{{"id_session":1,"event_id":{},"rest_id":1,"score":-1}}])", id),
        Format(R"([{{"id_session":1,"event_id":{},"rest_id":1,"score":900000}}])", id),
        Format(R"([{{"id_session":1,"event_id":{},"rest_id":1,"score":10}}])", id + 1),
    };
    for (const std::string& scores : bad) APIEventManager::HighScoreSendMulti(scores);
    RunFor(2);
    EXPECT_EQ(BookedTotal(), 0);
}

// Unreadable stored scores are kept aside rather than replaced, and a new failed run still counts.
TEST_F(WeeklyScores, AnUnreadableStoreLosesNothing) {
    Prefs::SetString(APIEventManager::KEY_NOT_SEND, "{broken");
    server.Inject(kSend, devserver::Fault::Fail, 3);
    APIEventManager::HighScoreSend({.rest_id = 6, .score = 40});
    RunFor(1);
    EXPECT_EQ(Prefs::GetString(std::string(APIEventManager::KEY_NOT_SEND) + ".unreadable"), "{broken");
    ASSERT_EQ(Unsent().size(), 1u);
    EXPECT_EQ(Unsent()[0].score, 40);
}

TEST(WeeklyCalendar, AWeekRunsSixDaysAndShowsItsResultsOnTheSeventh) {
    const DateTime wednesday =
        DateTime::ParseExact("2024/06/12 12:00:00", "yyyy/MM/dd HH:mm:ss").WithKind(DateTimeKind::Utc);
    const devserver::WeeklyEvent running = devserver::EventCalendar::WeeklyEventAt(wednesday);
    EXPECT_EQ(running.status, 1);
    EXPECT_EQ(devserver::EventCalendar::Text(running.start), "2024/06/10 00:00:00");
    EXPECT_EQ(devserver::EventCalendar::Text(running.end), "2024/06/16 00:00:00");
    const devserver::WeeklyEvent sunday = devserver::EventCalendar::WeeklyEventAt(running.end.AddHours(3));
    EXPECT_EQ(sunday.id, running.id);
    EXPECT_EQ(sunday.status, 2);
    EXPECT_EQ(devserver::EventCalendar::WeeklyEventAt(running.resultsEnd).id, running.id + 1);
}

namespace {

constexpr const char* kBestPage = "/apix/event_rank_get_global_best_score_lite";

class WeeklyPaging : public OnlineTest {
protected:
    WeeklyPaging() : OnlineTest(true) {
        LogIn();
        bool loaded = false;
        APIEventManager::GetEventData(false, [&loaded] { loaded = true; });
        EXPECT_TRUE(RunUntil([&loaded] { return loaded; }, 10));
    }

    int PagesAsked(const std::string& page) const {
        int asked = 0;
        for (const devserver::Request& request : RequestsTo(kBestPage)) asked += request.Field("page") == page;
        return asked;
    }
};

}  // namespace

// A next page that fails ends that pull and sets the board's last page one past the page it holds: the next pull asks
// for that page again, and once it has come a further pull asks for nothing.
TEST_F(WeeklyPaging, AFailedNextPageIsAskedOnceMoreAndThenThePagingStops) {
    ASSERT_TRUE(APIEventManager::eventModel);
    const auto board = PopupManager::Open<UIEventLeaderBoard>(UIConstants::UIEventLeaderBoard);
    ASSERT_TRUE(board);
    board->ShowTabWithIndex(PosSelected(0, 0));
    ASSERT_TRUE(RunUntil([&] { return board->scrollLeaderBoard->ItemCount() > 1; }, 10));
    const auto pull = [&] {
        board->scrollLeaderBoard->MoveToItem(board->scrollLeaderBoard->ItemCount() - 1);
        RunFrames(2);
        board->pager->SetStatus(LoadingTipStatus::WaitRelease);
        board->pager->OnEndDrag();
        RunFor(2);
    };
    const int rows = board->scrollLeaderBoard->ItemCount();
    server.Inject(kBestPage, devserver::Fault::Fail);
    pull();
    RunFor(10);
    server.ClearFaults();
    EXPECT_EQ(board->pager->Status(), LoadingTipStatus::None);
    EXPECT_EQ(board->scrollLeaderBoard->ItemCount(), rows);
    const int failed = PagesAsked("1");
    ASSERT_GE(failed, 1);
    pull();
    EXPECT_GT(PagesAsked("1"), failed) << "the pull after the failure asks again";
    const int grown = board->scrollLeaderBoard->ItemCount();
    EXPECT_GT(grown, rows);
    pull();
    EXPECT_EQ(PagesAsked("2"), 0) << "the page after the limit is never asked";
    EXPECT_EQ(board->pager->Status(), LoadingTipStatus::None);
    EXPECT_EQ(board->scrollLeaderBoard->ItemCount(), grown);
}
