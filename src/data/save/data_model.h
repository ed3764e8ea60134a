#pragma once

#include "data/save/data_manager_base.h"
#include "engine/engine.h"

class DataAchievement;
class DataAppRequest;
class DataCommon;
class DataCurrency;
class DataDailyBonus;
class DataDailyQuest;
class DataDailyTask;
class DataEventCollection;
class DataEventFood;
class DataRestaurant;
class DataSocial;
class DataWorldTour;
class DataWorldTourProgress;

// The player's whole save: a store for each feature, and one for each restaurant that was asked for.
class DataModel {
public:
    DataModel();

    // Reads the stores again, after the preferences were replaced under them.
    void LoadAllDatas();
    // Empties the player's progress in memory only.
    void ReloadDatas();

    std::shared_ptr<DataCurrency> currency;
    std::shared_ptr<DataDailyBonus> dailyBonus;
    std::shared_ptr<DataAchievement> achievement;
    std::shared_ptr<DataDailyTask> dailyTask;
    std::shared_ptr<DataCommon> common;
    std::shared_ptr<DataSocial> social;
    std::shared_ptr<DataManagerBase> happiness;
    std::shared_ptr<DataManagerBase> store;
    std::shared_ptr<DataManagerBase> downloadKey;  // The installed version of each downloaded file.
    std::shared_ptr<DataManagerBase> starterPack;
    std::shared_ptr<DataManagerBase> tutorial;
    std::shared_ptr<DataManagerBase> evtPopupData;
    std::shared_ptr<DataManagerBase> evtTeamQuest;
    std::shared_ptr<DataManagerBase> pnGeneral;  // The general reminder notifications.
    std::shared_ptr<DataEventCollection> eventCollect;
    std::shared_ptr<DataAppRequest> dataAppRequest;
    std::shared_ptr<DataManagerBase> unlockState;
    std::shared_ptr<DataDailyQuest> dataDailyQuest;
    std::shared_ptr<DataWorldTour> dataWorldTour;
    std::shared_ptr<DataWorldTourProgress> dataWorldTourProgress;
    std::shared_ptr<DataEventFood> dataEvtFood;
    std::map<int, std::shared_ptr<DataRestaurant>> restaurants;
    // The categories of a full push, in its order.
    std::vector<std::shared_ptr<DataManagerBase>> listDatas;
};
