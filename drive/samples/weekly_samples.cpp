#include "drive/sample.h"
#include "events/weekly/api_event_manager.h"
#include "events/weekly/ui_event_leader_board.h"
#include "events/weekly/ui_wait_event.h"
#include "ui/popups/popup_manager.h"

namespace {

// An event that runs for two more days in the café, the deli and the shack, with a best chef in two of them and the
// player's own scores in the first.
void RunningEvent() {
    ModelEvent event;
    event.id = 2842;
    event.time_to = DateTime::UtcNow().AddDays(2).AddHours(5).ToString("yyyy/MM/dd HH:mm:ss");
    event.rest_ids = "[1,4,6]";
    event.lead_0 = R"({"rank":1,"score":1234567,"user_id":"77","fullname":"Mara","avatar_id":"2","avatar_url":""})";
    event.lead_2 = R"({"rank":1,"score":0,"user_id":"78","fullname":"Ivo","avatar_id":"3","avatar_url":""})";
    event.status = 1;
    event.OnReceived();
    APIEventManager::eventModel = event;
    APIEventManager::dicScoreMe["1"] = {
        .idRes = 1, .rank_best = 4, .best_score = 2480, .rank_total = 7, .total_score = 9310};
}

const drive::Sample kWeeklyEvent(UIConstants::UIEvent, [] {
    RunningEvent();
    PopupManager::Open(UIConstants::UIEvent);
});

}  // namespace

namespace {

// The best-score tiers of the café: a champion, two runners-up, a prize for the top twenty and none after.
const drive::Sample kRewards(UIConstants::UIRewardEvent, [] {
    RunningEvent();
    APIEventManager::listEventReward = std::vector<ModelRewardEvent>{
        {.rank_from = 1,
         .rank_to = 1,
         .trophy_type = 1,
         .reward_gift = R"([{"type":1,"quantity":500},{"type":8,"quantity":7200}])",
         .has_all_boost = 2},
        {.rank_from = 2,
         .rank_to = 3,
         .trophy_type = 2,
         .reward_gift = R"([{"type":1,"quantity":50},{"type":2,"quantity":2}])"},
        {.rank_from = 4, .rank_to = 20, .trophy_type = 3, .reward_gift = R"([{"type":0,"quantity":500}])"},
        {.rank_from = 21, .rank_to = 99999, .reward_gift = "[]"},
    };
    PopupManager::Open(UIConstants::UIRewardEvent);
});

// The boards as the end of the event leaves them, which say that it is over.
const drive::Sample kBoards(UIConstants::UIEventLeaderBoard, [] {
    RunningEvent();
    APIEventManager::eventModel->time_to = DateTime::UtcNow().AddHours(-3).ToString("yyyy/MM/dd HH:mm:ss");
    APIEventManager::eventModel->status = 2;
    if (const auto board = PopupManager::Open<UIEventLeaderBoard>(UIConstants::UIEventLeaderBoard)) {
        board->ShowTabDefault();
    }
});

const drive::Sample kWait(UIConstants::UIWaitEvent, [] {
    if (const auto wait = PopupManager::Open<UIWaitEvent>(UIConstants::UIWaitEvent)) wait->InitUIWaitEventWQT();
});

}  // namespace
