/*
 * Builds the player's stores and refreshes them in memory as a group. ReadAgain lays the members
 * out as an ordered table that both LoadAllDatas and ReloadDatas walk, the second skipping the
 * rows not marked as progress. The table is made afresh on each call and holds only shared
 * pointers, so what is done to a row is done to the model's own store. Restaurants are not in the
 * table; both methods drop them from the map instead.
 */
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

namespace {

struct Category {
    std::shared_ptr<DataManagerBase> store;
    bool progress;  // Emptied by ReloadDatas.
};

// The categories that LoadAllDatas reads again, in its order, and those of them that ReloadDatas empties: one list, so
// that a new category takes its place in both at once.
std::vector<Category> ReadAgain(const DataModel& model) {
    return {{model.common, true},        {model.achievement, true},     {model.dailyBonus, true},
            {model.currency, true},      {model.social, true},          {model.happiness, true},
            {model.store, true},         {model.downloadKey, false},    {model.tutorial, true},
            {model.starterPack, false},  {model.dailyTask, true},       {model.unlockState, false},
            {model.eventCollect, false}, {model.dataDailyQuest, false}, {model.dataEvtFood, false},
            {model.pnGeneral, false},    {model.evtTeamQuest, false}};
}

}  // namespace

// Members are initialized in the order the class declares them, not in the order written here.
// listDatas copies the shared pointers, so it must stay declared below every store it names;
// otherwise it would copy a pointer that is not yet constructed.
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
    for (const Category& category : ReadAgain(*this)) category.store->LoadAllDatas();
    // A restaurant keeps its parsed lost levels in caches of its own, which the base class cannot
    // refresh, so the objects are let go rather than read again. Whoever still holds one keeps its
    // old values.
    restaurants.clear();
}

void DataModel::ReloadDatas() {
    for (const Category& category : ReadAgain(*this)) {
        // The texts must be "{}", an object without keys: an empty text would bring the stored
        // values back in.
        if (category.progress) category.store->LoadAllDatas("{}", "{}", "{}");
    }
    restaurants.clear();
}
