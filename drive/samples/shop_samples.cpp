/*
 * Shows the store, the piggy bank, a coin pack and the small gem shop. Each window is filled only
 * if Open returns it.
 */
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "drive/sample.h"
#include "shop/coin_packs/coin_pack_controller.h"
#include "shop/piggy_bank/gem_pack_controller.h"
#include "shop/store/iap_small_controller.h"
#include "shop/store/store_args.h"
#include "shop/store/store_controller.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_show_type.h"

namespace {

const drive::Sample kShop(UIConstants::UIStore, [] {
    // The tab and map go in with Open itself, while the show type can be set only on the window it
    // returns.
    const StoreArgs args{.storeTab = STORE_TYPE::BUNDLE, .mapId = 1};
    if (const auto shop = PopupManager::Open<StoreController>(UIConstants::UIStore, args)) {
        shop->SetPopupShowType(POPUP_SHOW_TYPE::CLICK_OPEN);
    }
});

const drive::Sample kPiggyBank(UIConstants::UIGemPack, [] {
    // Progress and the saved amount are written before Open, so that both are in place by the time
    // Setup runs.
    DataManager::SetRestaurantLevels(1, 14);
    DataManager::GetDataModel().store->SetInt("gp_amount", 90);
    if (const auto bank = PopupManager::Open<GemPackController>(UIConstants::UIGemPack)) bank->Setup();
});

const drive::Sample kCoinPack(UIConstants::UICoinPack, [] {
    if (const auto pack = PopupManager::Open<CoinPackController>(UIConstants::UICoinPack)) pack->Setup(4);
});

const drive::Sample kQuickGems(UIConstants::UISmallIAP, [] {
    if (const auto quick = PopupManager::Open<IAPSmallController>(UIConstants::UISmallIAP)) quick->Init(150, 1);
});

}  // namespace
