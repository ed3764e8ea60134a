/*
 * Sells one kind of booster for gems in a popup. UpdateUI runs Setups, which reads the kind from
 * GameplayManager, loads its prices and then picks the pack that OnPressed_Buy sells. A purchase
 * adds the boosters, takes the gems and closes by OnPressed_Close, which either brings back the
 * pause window or closes in the usual way. Since the pack is picked in Setups, gems gained later
 * do not change its size by themselves.
 */
#include "shop/boosters/buy_booster_popup_controller.h"

#include "content/bundles/resource_manager.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_booster.h"
#include "data/currency/data_currency.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "level/play/gameplay_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/map_view/map_hud_view.h"
#include "ui/popups/popup_manager.h"
#include "ui/top_bar/ui_topbar_manager.h"

using namespace Gameplay;

COMPONENT_FIELDS(BuyBoosterPopupController, buyButton, titleText, contentText, gemNeededText, txtBuy, imageBoost);

namespace {

constexpr std::array kPrePlayBoosters{BOOST_TYPE::MONEY_MAKER, BOOST_TYPE::TEFLON, BOOST_TYPE::FLASH_FRY,
                                      BOOST_TYPE::COMBO, BOOST_TYPE::HAPPY_HAND};

// The windows with booster toggles, other than the pause window.
constexpr std::array<const char*, 6> kHosts{UIConstants::UIGameLose,          UIConstants::UIGameLoseSpecial,
                                            UIConstants::UIGameLoseWorldTour, UIConstants::UILevelGoal,
                                            UIConstants::UILevelGoalEvent,    UIConstants::UILevelGoalSpecialEvent};

// The pause window is inferred by elimination: no map HUD and none of kHosts active. A new window
// with booster toggles has to join kHosts, or closing this popup during play would bring up the
// pause window.
bool OpenedFromPause() {
    const auto isOpen = [](const char* path) { return PopupManager::Instance()->IsActivePopup(path); };
    return !MapHudView::Instance() && std::ranges::none_of(kHosts, isOpen);
}

AnalyticDatas PurchaseReport(BOOST_TYPE type) {
    return {{"location", GameUtils::InSceneMap() ? "LEVEL_SCREEN" : "GAMEPLAY"},
            {"change_type", "BUY_BOOST"},
            {"detail", EnumName(type)}};
}

}  // namespace

void BuyBoosterPopupController::UpdateUI() {
    Base::UpdateUI();
    Setups();
}

void BuyBoosterPopupController::OnShow() {
    Base::OnShow();
    UITopbarManager::Instance()->ShowTopBarGem();
    topBarPushed_ = true;
}

void BuyBoosterPopupController::Setups() {
    btnClose->onClick.Add(this, &BuyBoosterPopupController::OnPressed_Close);
    buyButton->onClick.Add(this, &BuyBoosterPopupController::OnPressed_Buy);
    const BOOST_TYPE type = GameplayManager::Instance()->CurrentBuyBoosterPopupType;
    // Runs before the pack is picked, since it replaces the default prices; other kinds keep the
    // defaults of 180.
    if (std::ranges::count(kPrePlayBoosters, type) > 0) ShowBooster(type);

    const int gems = DataManager::GetDataCurrency()->Gems();
    // With prices 180, 340 and 480, a player with 400 gems gets the pack of 2 for 340. With 100
    // gems the pack of 1 is offered all the same, and buying it leads to the gem offer for the
    // missing 80.
    numberBuy = gems >= priceBoostX3 ? 3 : gems >= priceBoostX2 ? 2 : 1;
    priceBoost = std::array{priceBoostX1, priceBoostX2, priceBoostX3}[numberBuy - 1];
    gemNeededText->SetText(Strings::ToString(priceBoost));
    I18nExtension::SetTextI18n(txtBuy, "IAP/buy_quantity", {{"NUM", numberBuy}});
}

void BuyBoosterPopupController::ShowBooster(BOOST_TYPE type) {
    // The callback holds the image and not the popup, so it does not depend on when the sprite
    // arrives.
    ResourceManager::LoadSpriteFromCommonAtlas(Strings::ToLower(EnumName(type)) + "_booster",
                                               [image = imageBoost](Sprite sprite) { image->sprite = sprite; });
    const BoosterItemCfg* row = GameConfigManager::Instance()->tableBooster->GetBoosterItemCfg(type);
    // With no row the popup keeps the prices and texts it had.
    if (!row) return;
    I18nExtension::SetTextI18n(titleText, row->name);
    I18nExtension::SetTextI18n(contentText, row->des);
    priceBoostX1 = row->costX1;
    priceBoostX2 = row->costX2;
    priceBoostX3 = row->costX3;
}

void BuyBoosterPopupController::OnPressed_Buy() {
    DataCurrency& currency = *DataManager::GetDataCurrency();
    // The balance is read again on the press, so the purchase goes ahead only when the gems cover
    // the price.
    if (currency.Gems() < priceBoost) return UIUtils::OpenSmallIAP(priceBoost - currency.Gems());
    const BOOST_TYPE type = GameplayManager::Instance()->CurrentBuyBoosterPopupType;
    currency.AddBooster(type, numberBuy, PurchaseReport(type), true, CURRENCY_CHANGE_TYPE::PURCHASE);
    currency.CostGem(priceBoost, PurchaseReport(type));
    OnPressed_Close();
}

void BuyBoosterPopupController::OnClickBtnClose() {
    Base::OnClickBtnClose();
    // The close button closes twice: the opener's continuation would toggle its booster on and off again, and a second
    // pop would take the bar of the window underneath.
    onHideCallBack = nullptr;
    if (std::exchange(topBarPushed_, false)) UITopbarManager::Instance()->UpdateTopBarState();
}

void BuyBoosterPopupController::OnPressed_Close() {
    if (!OpenedFromPause()) return OnClickBtnClose();
    Close([] {
        GameplayManager::Instance()->OnActivePopup(GAMEPLAY_POPUP_TYPE::PAUSE, false);
        UITopbarManager::Instance()->UpdateTopBarState();
    });
}
