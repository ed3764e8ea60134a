#include "data/save/data_model.h"

#include "data/currency/data_currency.h"
#include "data/records/data_achievement.h"
#include "data/records/data_app_request.h"
#include "data/records/data_daily_bonus.h"
#include "data/records/data_daily_quest.h"
#include "data/records/data_daily_task.h"
#include "data/records/data_event_collection.h"
#include "data/records/data_event_food.h"
#include "data/records/data_world_tour.h"
#include "data/records/data_world_tour_progress.h"
#include "data/save/data_common.h"
#include "data/save/data_restaurant.h"
#include "data/save/data_social.h"

using Stores = std::initializer_list<std::shared_ptr<DataManagerBase>>;

DataModel::DataModel()
    : currency(std::make_shared<DataCurrency>()),
      dailyBonus(std::make_shared<DataDailyBonus>()),
      achievement(std::make_shared<DataAchievement>()),
      dailyTask(std::make_shared<DataDailyTask>()),
      common(std::make_shared<DataCommon>()),
      social(std::make_shared<DataSocial>()),
      happiness(std::make_shared<DataManagerBase>("happiness")),
      store(std::make_shared<DataManagerBase>("store")),
      downloadKey(std::make_shared<DataManagerBase>("key_downloaded")),
      starterPack(std::make_shared<DataManagerBase>("starter_pack")),
      tutorial(std::make_shared<DataManagerBase>("tutorial")),
      evtPopupData(std::make_shared<DataManagerBase>("evtpopup_data")),
      evtTeamQuest(std::make_shared<DataManagerBase>("evt_team_quest")),
      pnGeneral(std::make_shared<DataManagerBase>("pn_general")),
      eventCollect(std::make_shared<DataEventCollection>()),
      dataAppRequest(std::make_shared<DataAppRequest>()),
      unlockState(std::make_shared<DataManagerBase>("unl_state")),
      dataDailyQuest(std::make_shared<DataDailyQuest>()),
      dataWorldTour(std::make_shared<DataWorldTour>()),
      dataWorldTourProgress(std::make_shared<DataWorldTourProgress>()),
      dataEvtFood(std::make_shared<DataEventFood>()),
      // The team quest's marks travel with the sync's changes, so a whole save that a forced push sends must hold
      // them too, or the server would drop them.
      listDatas{common,   achievement, dailyBonus,   currency,       happiness,   store,       starterPack,
                tutorial, unlockState, eventCollect, dataDailyQuest, dataEvtFood, evtTeamQuest} {}

void DataModel::LoadAllDatas() {
    for (const auto& category :
         Stores{common, achievement, dailyBonus, currency, social, happiness, store, downloadKey, tutorial, starterPack,
                dailyTask, unlockState, eventCollect, dataDailyQuest, dataEvtFood, pnGeneral, evtTeamQuest}) {
        category->LoadAllDatas();
    }
    restaurants.clear();
}

void DataModel::ReloadDatas() {
    for (const auto& category :
         Stores{common, achievement, dailyBonus, currency, social, happiness, store, dailyTask, tutorial}) {
        category->LoadAllDatas("{}", "{}", "{}");
    }
    restaurants.clear();
}
