/*
 * Shows a gift of coins and gems, credits it on a tap and plays a flight for each amount above
 * zero. SetUI lays out the window and connects the button to OnClickClaim, which credits first and
 * then starts the flights. Each landing refreshes the upgrade screen and lowers flying_; the last
 * one leads to Finish after a delay. SetUI changes the top bar and Finish restores it, so the two
 * have to stay a pair.
 */
#include "upgrades/offers/ui_reward_coin_gem.h"

#include "data/currency/data_currency.h"
#include "data/save/data_manager.h"
#include "level/play/gameplay_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/reward_flight/one_item_reward.h"
#include "ui/top_bar/top_bar_view.h"
#include "ui/top_bar/ui_topbar_manager.h"
#include "upgrades/screen/ui_upgrade.h"
#include "upgrades/screen/ui_upgrade_hud.h"

using Gameplay::GameplayManager;

namespace {

constexpr float kShowDelay = 1;
constexpr float kCloseDelay = 1;

Vec2 Flat(Vec3 point) {
    return {point.x, point.y};
}

// Does nothing when the upgrade screen is not there; the amounts are credited by then in either
// case.
void RefreshScreen(REWARD_TYPE type, int amount) {
    const Ref<UIUpgrade> screen = UIUpgrade::Instance();
    if (screen && screen->upgradeHUD) screen->upgradeHUD->UpdateUIAnimation(type, amount);
}

}  // namespace

COMPONENT_FIELDS(UIRewardCoinGem, txtCoin, txtGem, txtContent, btnClaim, flyCoin, flyGem);

void UIRewardCoinGem::Awake() {
    Base::Awake();
    // The window stays hidden for the first second, and its show animation starts only once it is
    // active.
    root->SetActive(false);
    btnOutSide->SetActive(false);
    UIUtils::DelayCall(kShowDelay, Bind([this] {
                           root->SetActive(true);
                           btnOutSide->SetActive(true);
                           OnShowAnimation();
                       }))
        .SetTarget(this);
}

void UIRewardCoinGem::SetUI() {
    txtCoin->SetText(Strings::ToString(numberCoin));
    txtGem->SetText(Strings::ToString(numberGem));
    std::string content = "UIPopup/conent_gift_upgrade";
    if (numberCoin < 1) {
        // Negative amounts become 0 as well. With 0 coins and 30 gems, the coin card hides, the
        // gem card moves to x = 0 at its old height and the text speaks of gems alone.
        numberCoin = 0;
        txtCoin->SetActive(false);
        txtGem->node().Parent()->SetLocalPosition({0, txtGem->node().Parent()->LocalPosition().y});
        content = "UIPopup/conent_gift_upgrade_gem";
    }
    if (numberGem < 1) {
        numberGem = 0;
        txtGem->SetActive(false);
        txtCoin->node().Parent()->SetLocalPosition({0, txtCoin->node().Parent()->LocalPosition().y});
        content = "UIPopup/conent_gift_upgrade_coin";
    }
    I18nExtension::SetTextI18n(txtContent, content);
    txtCoin->node().Parent()->SetActive(numberCoin > 0);
    txtGem->node().Parent()->SetActive(numberGem > 0);

    UITopbarManager::Instance()->ShowTopBarCustom({.resId = GameplayManager::CurrentRestaurant,
                                                   .showGem = numberGem > 0,
                                                   .showCoin = numberCoin > 0,
                                                   .blockClick = true});
    if (const Ref<UIUpgrade> screen = UIUpgrade::Instance(); screen && screen->upgradeHUD)
        screen->upgradeHUD->ShowTopbar(false);
    // Without the removal, a second SetUI would leave two handlers and one tap would credit the
    // gift twice.
    btnClaim->onClick.RemoveAll(this);
    btnClaim->onClick.Add(this, &UIRewardCoinGem::OnClickClaim);
}

void UIRewardCoinGem::OnClickClaim() {
    // A second tap during the flights would credit the amounts again.
    btnClaim->SetInteractable(false);
    const Ref<TopBarView> bar = TopBarView::Instance();
    const int restId = GameplayManager::CurrentRestaurant;
    // Claimed in this frame: the flights only show the amounts.
    if (numberCoin > 0) DataManager::AddRestaurantCoins(restId, numberCoin, {{"change_type", "OFFER_UPGRADE"}});
    if (numberGem > 0) DataManager::GetDataCurrency()->AddGem(numberGem, {{"change_type", "OFFER_UPGRADE"}}, true);
    const auto fly = [&](Ref<OneItemReward> item, Ref<Text> from, Vec2 to, REWARD_TYPE type, int amount) {
        ++flying_;
        item->SetActive(true);
        item->objMove->SetPosition(from->node().Position());
        // type and amount are captured by value, because the parameters are gone when the flight
        // lands.
        item->FlyToPos(to, Bind([this, type, amount] {
                           RefreshScreen(type, amount);
                           OnLanded();
                       }));
    };
    // Without a top bar the flight heads for (0, 0); it still has to run, since its landing is
    // what closes the window.
    if (numberCoin > 0) fly(flyCoin, txtCoin, bar ? Flat(bar->GetPosCoin()) : Vec2{}, REWARD_TYPE::COIN, numberCoin);
    if (numberGem > 0) fly(flyGem, txtGem, bar ? Flat(bar->GetPosGem()) : Vec2{}, REWARD_TYPE::GEM, numberGem);
    // With neither amount there is no landing to wait for.
    if (flying_ == 0) Finish();
}

// Both amounts land, but the window restores the top bar and closes once, after the last.
void UIRewardCoinGem::OnLanded() {
    // With both amounts flying_ starts at 2: the first landing leaves 1 and returns, the second
    // leaves 0 and schedules the closing.
    if (--flying_ > 0) return;
    UIUtils::DelayCall(kCloseDelay, Bind(&UIRewardCoinGem::Finish)).SetTarget(this);
}

void UIRewardCoinGem::Finish() {
    // exchange returns the old value, so the first call sees false and goes on, and later calls
    // stop here.
    if (std::exchange(finished_, true)) return;
    if (const Ref<UIUpgrade> screen = UIUpgrade::Instance(); screen && screen->upgradeHUD)
        screen->upgradeHUD->ShowTopbar(true);
    UITopbarManager::Instance()->UpdateTopBarState();
    OnClickBtnClose();
}
