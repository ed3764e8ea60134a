/*
 * Sets up two competitions with invented standings and opens their windows. SampleTournament
 * writes the tournament into the static fields of EventCT::APIManager, and SampleRace builds a
 * KitchenRival event and returns it for the caller to pass on. In both, the state is in place
 * before a window opens. The player's own id is put among the rows, so that the boards have a row
 * of the player's to show.
 */
#include "drive/sample.h"
#include "events/rivals/event_base.h"
#include "events/rivals/kitchen_rival_event_manager.h"
#include "events/rivals/uikr_fly_item.h"
#include "events/rivals/uikr_leader_board.h"
#include "events/rivals/uikr_quest.h"
#include "events/tournament/event_ct_api_manager.h"
#include "events/tournament/scroll_leader.h"
#include "events/tournament/ui_leader_board.h"
#include "events/tournament/ui_quest.h"
#include "foundation/time/date_time_utils.h"
#include "foundation/time/time_utils.h"
#include "server/login/data_login_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

namespace {

using EventCT::APIManager;

// Gives a moment on the server's clock as text. A negative count gives a past moment: SampleRace
// passes -3 for rows last updated three hours ago.
std::string InHours(int hours) {
    return DateTimeUtils::ToStringFormatExact(TimeUtils::GetStableServerTime() + TimeSpan::FromHours(hours));
}

// The doubled braces are escapes for Format and come out single. A zero amount keeps its entry, so
// Rewards(0, 300) still lists a GEM of quantity 0.
std::string Rewards(int gems, int coins) {
    return Format(
        R"([{{"type":"GEM","quantity":{},"icon":"Gem"}},{{"type":"COIN","quantity":{},"icon":"coin_default","resId":-1}}])",
        gems, coins);
}

// A running dish tournament in the café, in which the player has 36 of 60.
void SampleTournament(bool unlocked) {
    // Replaces the whole list, so this is the only event. Its id 7 must match the key of
    // dicUserInfor, currentEventId and the old score below.
    APIManager::eventModel = std::vector<EventCT::ModelEvent>{
        {.id = 7, .time_to = InHours(50), .count_by = 2, .join_require = 60, .join_reward = Rewards(10, 500)}};
    // A score of 140 is past the 60 needed to join, and 36 falls short of it, so the score agrees
    // with the unlocked flag.
    APIManager::dicUserInfor[7] = {
        .rest_id = 1, .event_id = 7, .score = unlocked ? 140 : 36, .unlocked = unlocked ? 1 : 0};
    APIManager::currentEventId = 7;
    APIManager::SetOldScoreEvent(7, 12);
}

// The values are positional and must follow the order of ModelReward's fields. The first seven
// rows end in 0 and cover ranks 1 to 30 without a gap; the last three end in 1 and cover 1 to 100.
std::vector<EventCT::ModelReward> SampleTiers() {
    return {{1, 1, Rewards(40, 2000), 1, 1, 1, 1, 0}, {2, 2, Rewards(25, 1200), 0, 2, 1, 0, 0},
            {3, 3, Rewards(15, 900), 0, 2, 0, 1, 0},  {4, 4, Rewards(5, 600), 0, 3, 1, 0, 0},
            {5, 9, Rewards(5, 600), 0, 3, 0, 0, 0},   {10, 10, Rewards(5, 600), 0, 3, 0, 1, 0},
            {11, 30, Rewards(0, 300), 0, 4, 1, 1, 0}, {1, 1, Rewards(120, 5000), 2, 1, 1, 1, 1},
            {2, 3, Rewards(60, 3000), 0, 2, 1, 1, 1}, {4, 100, Rewards(30, 1500), 0, 3, 1, 1, 1}};
}

std::vector<EventCT::ModelRanking> SampleRows(int count, int top) {
    std::vector<EventCT::ModelRanking> rows;
    // Each row is 7 below the one before: from a top of 180, twelve rows run down to 103.
    for (int i = 0; i < count; ++i) rows.push_back({900001 + i, top - i * 7, i + 1});
    // The player takes the fifth row, or the last one of a shorter list. The count must be at
    // least 1, or the index would be -1.
    rows[std::min(4, count - 1)].user_id = DataLoginUtils::SyncUserId();
    return rows;
}

const drive::Sample kIntro(UIConstants::UIIntroEventCT, [] {
    SampleTournament(false);
    PopupManager::Instance()->OpenPopupWindows(UIConstants::UIIntroEventCT, [](Ref<UIPopWindows> window) {
        if (const auto intro = window.As<UIIntro>()) intro->SetTextTimeRemain(7);
    });
});

const drive::Sample kQuest(UIConstants::UIQuestEventCT, [] {
    SampleTournament(false);
    PopupManager::Open(UIConstants::UIQuestEventCT);
});

const drive::Sample kBoard(UIConstants::UILeaderEventCT, [] {
    SampleTournament(true);
    const auto board = PopupManager::Open<UILeaderBoard>(UIConstants::UILeaderEventCT);
    if (!board) return;
    board->scrollLeader->CreatListViewNormal(SampleTiers(), SampleRows(12, 180), -1, APIManager::dicUserInfor[7]);
    // The rows were handed in directly, so the board is told that its list is loaded.
    board->isLoadedLeader = true;
});

std::shared_ptr<KitchenRival::EventBase> SampleRace(bool joined) {
    auto race = KitchenRival::EventManager::MakeEventBase(
        {.id = 31, .count_by = KitchenRival::EVENT_TYPE::JOYOUS_JAMBOREE, .time_to = InHours(20), .is_join = joined});
    KitchenRival::RankRows rows;
    for (int i = 0; i < 12; ++i) {
        auto row = std::make_shared<KitchenRival::EventRankData>();
        // The player sits at index 6, with score 36 and rank 7. The index must agree with the one
        // used for myEventRankData below.
        row->user_id = i == 6 ? DataLoginUtils::SyncUserId() : 950001 + i;
        row->score = 60 - i * 4;
        row->rank = i + 1;
        row->last_time_update = InHours(-3);
        rows.push_back(row);
    }
    race->listEventRankData = rows;
    // Shares the row with the list instead of copying it, so a change to one shows in the other.
    race->myEventRankData = rows[6];
    KitchenRival::RewardConfigs tiers;
    // The first entry names the tuple type and the rest take it. The last number is both the gift
    // id and the factor for gems: 2 gives 20, and 0 gives none.
    for (const auto& [from, to, gift] : {std::tuple{1, 1, 2}, {2, 3, 1}, {4, 10, 0}}) {
        auto tier = std::make_shared<KitchenRival::EventRewardConfig>();
        tier->rank_from = from;
        tier->rank_to = to;
        tier->gift_id = gift;
        tier->event_type = 1;
        tier->reward_gift = Rewards(10 * gift, 400);
        tiers.push_back(tier);
    }
    KitchenRival::EventManager::listRewardConfig = tiers;
    return race;
}

const drive::Sample kRaceBoard(UIConstants::UIKRLeaderBoard, [] {
    const auto race = SampleRace(true);
    if (const auto board = PopupManager::Open<UIKRLeaderBoard>(UIConstants::UIKRLeaderBoard)) board->Init(race, {});
});

const drive::Sample kRaceJoin(UIConstants::UIKRQuest, [] {
    const auto race = SampleRace(false);
    if (const auto join = PopupManager::Open<UIKRQuest>(UIConstants::UIKRQuest)) join->Setup(race->currentEventData);
});

const drive::Sample kRaceUnlock("Prefabs/UI/KitchenRival/UIKRUnlock", [] {
    const auto race = SampleRace(false);
    if (const auto unlock = PopupManager::Open<UIKRUnlock>("Prefabs/UI/KitchenRival/UIKRUnlock")) {
        unlock->Setup(race->currentEventData);
    }
});

// Nothing in the game opens it; this shows it as a race's map button would.
const drive::Sample kRaceIntro("Prefabs/UI/KitchenRival/UIKRIntro", [] {
    const auto race = SampleRace(false);
    const auto window = PopupManager::Open("Prefabs/UI/KitchenRival/UIKRIntro");
    // The window is tested before its component is asked for, so a failed open gives a null intro
    // and skips Setup.
    if (const Ref<UIKRIntro> intro = window ? window->GetComponent<UIKRIntro>() : nullptr) {
        intro->Setup(race->currentEventData);
    }
});

}  // namespace
