/*
 * Registers samples for the upgrade popups: delivery, conversion of missing coins, the gift, the
 * offer and the decorations. Where a window depends on the save, the coins or upgrades of the café
 * are written first and the window is opened afterwards. The gift and the offer work the other way
 * round: they are opened, their number fields are filled, and SetUI() is called last.
 */
#include "data/config/table_upgrade.h"
#include "data/records/data_upgrade.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "drive/sample.h"
#include "foundation/time/date_time_utils.h"
#include "foundation/time/time_utils.h"
#include "level/restaurant_loader/load_restaurant_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "upgrades/decorations/decorate_convert_controller.h"
#include "upgrades/decorations/table_decorate.h"
#include "upgrades/deliveries/upgrade_deliver_controller.h"
#include "upgrades/offers/ui_reward_coin_gem.h"
#include "upgrades/offers/ui_upgrade_offer.h"
#include "upgrades/rules/upgrade_manager.h"
#include "upgrades/rules/upgrade_utils.h"
#include "upgrades/screen/upgrade_convert_controller.h"

namespace {

constexpr int kCafe = 1;

// The fryer and the oven of the café have arrived.
void DeliverTwo() {
    // Five seconds ago by the same clock that the upgrade times are made from, so both deliveries
    // are already due.
    const std::string past = DateTimeUtils::ToStringFormatExact(TimeUtils::GetAntiCheatTime().AddSeconds(-5));
    DataUpgrade& store = *DataManager::GetDataRes(kCafe)->dataUpgrade;
    store.SetData({.id = 1, .lvl = 2, .eff = 1, .timedv = past});
    store.SetData({.id = 7, .lvl = 2, .eff = 1, .timedv = past});
}

const drive::Sample kDeliver(UIConstants::UIUpgradeDeliver, [] {
    DeliverTwo();
    UpgradeDeliverController::SetIsShowing();
    if (const auto window = PopupManager::Open<UpgradeDeliverController>(UIConstants::UIUpgradeDeliver)) {
        // The list is read from the save, so DeliverTwo() must have run before it.
        window->Init(kCafe, UpgradeManager::GetListUnClaimItems(kCafe),
                     LoadRestaurantManager::Instance()->UpgradeSprites_Load(kCafe));
    }
});

// The café's plates, with 250 coins of the 400 that they cost.
const drive::Sample kConvert(UIConstants::UIUpgradeConvert, [] {
    DataRestaurant& cafe = *DataManager::GetDataRes(kCafe);
    cafe.SetCoins(250);
    // A copy of the table's row, so the price of 400 stays within this sample. The gem price is
    // worked out from the changed copy, not from the table, and the player is 150 coins short.
    UpgradeData plates = *TableUpgrade::GetUpgradeDataById(kCafe, 2, 3);
    plates.costCoin = 400;
    if (const auto window = PopupManager::Open<UpgradeConvertController>(UIConstants::UIUpgradeConvert)) {
        window->Init(cafe, plates, UpgradeUtils::GetTotalGemPrice(kCafe, plates), {});
    }
});

// As the lose screen opens them, with what the recommended upgrades still lack.
const drive::Sample kGift(UIConstants::UIRewardCoinGem, [] {
    if (const auto gift = PopupManager::Open<UIRewardCoinGem>(UIConstants::UIRewardCoinGem)) {
        // The numbers must be set before SetUI(), which takes no arguments.
        gift->numberCoin = 120;
        gift->numberGem = 5;
        gift->SetUI();
    }
});

const drive::Sample kOffer(UIConstants::UIUpgradeOffer, [] {
    if (const auto pack = PopupManager::Open<UIUpgradeOffer>(UIConstants::UIUpgradeOffer)) {
        // As with the gift, the fields come first and SetUI() last.
        pack->numberGem = 30;
        pack->numberPack = 1;
        pack->rewardGem = 80;
        pack->SetUI();
    }
});

// One constant serves as the sample's name and as the path that is opened, so the two can't drift
// apart.
constexpr char kDecorateConvert[] = "Prefabs/UI/Map/decorate/UIDecorateConvert";

// Nothing in the game opens the decorations; this is how they are seen.
const drive::Sample kDecorate(UIConstants::UIDecorate, [] {
    DataManager::GetDataRes(kCafe)->SetCoins(300);
    PopupManager::Open(UIConstants::UIDecorate);
});

const drive::Sample kDecorateConvertSample(kDecorateConvert, [] {
    // The table comes as a pointer that may be null, so it is checked along with the window. The
    // last row is the one shown, which needs a table that isn't empty.
    const auto* rows = TableDecorate::GetDecorResDatasCfg(kCafe);
    if (const auto window = PopupManager::Open<DecorateConvertController>(kDecorateConvert); window && rows) {
        window->Init(rows->back(), {});
    }
});

}  // namespace
