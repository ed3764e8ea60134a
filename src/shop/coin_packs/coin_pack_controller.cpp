/*
 * Offers a restaurant's coin pack for real money. CoinPackBtn opens the window and calls Setup,
 * which finds the row for that restaurant; until a row is found, drawing and buying return at
 * once. A completed purchase is marked and shown in a gift box, and claiming that box closes the
 * window. Closing without a purchase starts the pack's countdown if none is running.
 */
#include "shop/coin_packs/coin_pack_controller.h"

#include "content/bundles/resource_manager.h"
#include "data/config/game_config_manager.h"
#include "data/rules/game_utils.h"
#include "shop/coin_packs/coin_pack_manager.h"
#include "shop/purchases/iap_manager.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/map_view/map_view.h"
#include "ui/popups/popup_manager.h"
#include "ui/reward_flight/route_setup.h"

COMPONENT_FIELDS(CoinPackController, btnBuy, imgCoin, resIcon, dishIcon, txtTitle, txtPrice, txtCoin);
COMPONENT_FIELDS(CoinPackBtn, Optional(txtTime));

void CoinPackController::Awake() {
    Base::Awake();
    // Removes this window's own handlers first, so that a repeated Awake cannot make one press buy
    // twice.
    btnBuy->onClick.RemoveAll(this);
    btnBuy->onClick.Add(this, &CoinPackController::OnClickBtnBuy);
}

void CoinPackController::Setup(int id) {
    Log::Info(Format("CoinPack Setup {}", id));
    resId = id;
    const auto& table = GameConfigManager::Instance()->tableCoinPack;
    if (!table) return;
    for (const CoinPackCfg& row : table->coinPackCfg) {
        // The first row with a matching id wins; later duplicates are not looked at.
        if (row.resId != id) continue;
        coinPackCfg = row;
        UpdateUi();
        return;
    }
}

void CoinPackController::UpdateUi() {
    if (!coinPackCfg) return;
    const CoinPackCfg& row = *coinPackCfg;
    I18nExtension::SetTextI18n(txtTitle, "IAP/coin_pack_name_" + std::to_string(resId));
    txtCoin->SetText("x" + Strings::ToString(row.rewards.config.empty() ? 0 : row.rewards.config.front().quantity));
    txtPrice->SetText(IAPManager::GetIAPData(row.productId).price);
    const auto show = [](const Ref<Image>& image, const std::string& name) {
        image->sprite = ResourceManager::LoadStarterPackSprite(name);
        image->SetNativeSize();
    };
    show(imgCoin, row.coinIcon);
    show(dishIcon, row.dishIcon);
    show(resIcon, row.resIcon);
    dishIcon->node().SetAnchoredPosition({row.dishPosX, row.dishPosY});
}

void CoinPackController::OnClickBtnBuy() {
    if (!coinPackCfg || closing) return;
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    const CoinPackCfg& row = *coinPackCfg;
    // Route, rewards and analytics are copied into the success callback, because the purchase ends
    // later, when the button or the row may have changed.
    const auto route = Qavi::Tools::RouteSetup::From(btnBuy->node().Position(), 0.5f);
    const Json gift =
        Json({{"change_type", "BUY_COIN_PACK"}, {"location", "MAP"}, {"detail", row.productId}, {"rest_id", resId}});
    const GameRewards rewards = row.rewards;
    IAPManager::Instance()->BuyProduct(PurchasePack::Coin_Pack, row.productId, rewards,
                                       Bind([this, route, rewards, gift] {
                                           // The entry has stored the coins with the purchase; the box that follows
                                           // only shows them.
                                           buyCoinPack = true;
                                           CoinPackManager::OnBuy(resId);
                                           const auto box = UIUtils::CreateGiftBoxIAP({
                                               .routeSetup = route,
                                               .gameReward = rewards,
                                               .onClaimCb = Bind([this] { OnClickBtnClose(); }),
                                               .addImmediately = false,
                                               .analyticDatas = gift,
                                               .currencyChangeType = CURRENCY_CHANGE_TYPE::PURCHASE,
                                           });
                                           // Without a box there is no claim to close the window,
                                           // so it closes here; the purchase is already marked, so
                                           // no countdown starts.
                                           if (!box) OnClickBtnClose();
                                       }),
                                       [](PurchaseFailureReason) {}, "", true, row.price, {}, gift, {});
}

void CoinPackController::OnClickBtnClose() {
    // The claim and the close button can both arrive here; the flag lets the first one through and
    // also blocks a new purchase while the window goes away.
    if (closing) return;
    closing = true;
    Base::OnClickBtnClose();
    // A countdown already running is left alone, so opening and closing the window again does not
    // restart it.
    if (!buyCoinPack && !CoinPackManager::IsCountDownAvailable(resId)) {
        CoinPackManager::SetTimer(resId);
        CoinPackManager::SetShowTime(resId);
    }
}

void CoinPackBtn::Awake() {
    btnCoinPack = GetComponent<Button>();
    btnCoinPack->onClick.Add(this, &CoinPackBtn::OnClickCoinPackBtn);
}

void CoinPackBtn::OnClickCoinPackBtn() {
    const int restaurant = MapView::Restaurant();
    // Setup follows only if the window opened; for restaurant 3 it picks the row whose resId is 3.
    if (const auto pack = PopupManager::Open<CoinPackController>(UIConstants::UICoinPack)) pack->Setup(restaurant);
}
