#include "data/config/table_upgrade.h"
#include "data/config/upgrade_data.h"
#include "data/currency/data_currency.h"
#include "data/records/data_upgrade.h"
#include "data/save/data_manager.h"
#include "data/save/data_manager_base.h"
#include "data/save/data_model.h"
#include "data/save/data_restaurant.h"
#include "drive/sample.h"
#include "foundation/time/date_time_utils.h"
#include "foundation/time/time_utils.h"
#include "level/restaurant_loader/load_restaurant_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_show_type.h"
#include "upgrades/screen/upgrade_args.h"
#include "upgrades/screen/upgrade_controller.h"

namespace {

constexpr int kCafe = 1;

std::string In(int seconds) {
    return DateTimeUtils::ToStringFormatExact(TimeUtils::GetAntiCheatTime().AddSeconds(seconds));
}

// A café well on its way: the plates at their top level, the fryer and the juice machine on their way, the puff
// pastry just unboxed, the berries still boxed and the rest to buy.
void FurnishCafe() {
    DataRestaurant& cafe = *DataManager::GetDataRes(kCafe);
    DataManager::SetRestaurantLevels(kCafe, 10);
    cafe.SetCoins(180);
    DataManager::GetDataCurrency()->SetGems(12);
    DataUpgrade& store = *cafe.dataUpgrade;
    store.SetData({.id = 1, .lvl = 2, .eff = 1, .timedv = In(40)});
    store.SetData({.id = 2, .lvl = 3, .eff = 1});
    store.SetData({.id = 8, .lvl = 3, .eff = 1, .timedv = In(250)});
    store.SetData({.id = 9, .lvl = 1, .eff = 0});
    for (const int item : {3, 4, 5, 6, 7, 10}) store.SetData({.id = item, .lvl = 1, .eff = 1});
    store.SetData({.id = 11, .lvl = 3, .eff = 1});
    // Past the first delivery's lesson, which a delivery on its way would otherwise bring back.
    DataManager::GetDataModel().tutorial->SetInt("delivery1", 1);
}

// The older screen opens as the newer one does, with the arguments that its opener builds.
void OpenLegacy() {
    const auto atlas = LoadRestaurantManager::Instance()->UpgradeSprites_Load(kCafe);
    const auto config = TableUpgrade::GetUpgradeCfg(kCafe);
    PopupManager::Open(UpgradeController::kTemplate,
                       UpgradeArgs{atlas, kCafe, config, UpgradeTab::Invalid, false, 8, 1});
}

const drive::Sample kLegacy(UpgradeController::kTemplate, [] {
    FurnishCafe();
    OpenLegacy();
});

const drive::Sample kUpgrade("Prefabs/UI/Map/Upgrade/UIUpgrade", [] {
    FurnishCafe();
    UIUtils::OpenUpgrade(kCafe, {}, UpgradeTab::Invalid, false, {}, POPUP_SHOW_TYPE::CLICK_OPEN, 8, 1);
});

}  // namespace
