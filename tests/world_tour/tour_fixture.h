#pragma once

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/records/data_world_tour.h"
#include "data/records/data_world_tour_progress.h"
#include "data/save/data_manager.h"
#include "harness/game_test.h"
#include "server/api/api_result_base.h"
#include "world_tour/tour/world_tour_manager.h"
#include "world_tour/tour/world_tour_requests.h"

// A tour over the café, the deli and the seafood shack, sent out of order, with five reward steps: the first opens
// the café at no stars, and the other restaurant steps open the next restaurants.
inline constexpr const char* kTourReply = R"({"status":"0","data":{
  "event_data":{"id":3,"status":1,"time_to":"2024/06/20 12:00:00","file_version":1,
                "file_url":"/files/world_tour/wt1.json"},
  "rest_data":[{"rest_id":6,"unlock_index":3,"levels":[2,3,4]},{"rest_id":1,"unlock_index":1,"levels":[1,2,3]},
               {"rest_id":4,"unlock_index":2,"levels":[3,5,9]}],
  "require_stars":[0,4,7]}})";

inline constexpr const char* kTourSteps = R"({"status":"0","data":[
  {"star":0,"reward":[{"type":"RESTAURANT","quantity":1}],"gift_type":0,"is_reward_rest":1},
  {"star":2,"reward":[{"type":"GEM","quantity":5}],"gift_type":1,"is_reward_rest":0},
  {"star":4,"reward":[{"type":"RESTAURANT","quantity":1},{"type":"HEART","quantity":3600}],"gift_type":2,
   "is_reward_rest":1},
  {"star":7,"reward":[{"type":"RESTAURANT","quantity":1}],"gift_type":0,"is_reward_rest":1},
  {"star":9,"reward":[{"type":"GEM","quantity":50}],"gift_type":3,"is_reward_rest":0}]})";

class TourTest : public GameTest {
public:
    TourTest() { OpenTour(); }

    // On a whole second, so that stored times read back as they were written.
    static void OpenTour() {
        GameConfigManager::Instance()->tableGlobal->unlockWorldTour = LevelConfigure(1, 2, 1);
        DataManager::SetRestaurantLevels(1, 3);
        WorldTourManager::ClearEvent();
        const double now = (DateTime::Now() - DateTime::Now().Date()).TotalSeconds();
        Clock::JumpWallClock(std::ceil(now) - now);
    }

protected:
    static void GiveEvent() {
        WorldTourManager::OnFetchEventResult(APIWorldTourGetAllResult::_Parse(kTourReply));
        GiveSteps(kTourSteps);
    }
    static void GiveSteps(const char* reply) {
        const auto steps =
            std::dynamic_pointer_cast<APIWorldTourGetRewardResult>(APIWorldTourGetRewardResult::_Parse(reply));
        WorldTourManager::ApplyRewardConfig(*steps->config);
    }
    static DataWorldTour& Stages() { return *DataManager::GetDataModel().dataWorldTour; }
    static DataWorldTourProgress& Progress() { return *DataManager::GetDataModel().dataWorldTourProgress; }
};
