/*
 * Sells a bundle of goods for gems, with the price and the goods read from the config table.
 * OnShow resets the flags, the miss-out panel and the reward cells. A purchase takes the gems,
 * stores the goods and starts the cooldown at once, then opens a gift box whose claim callback
 * closes the window. The close button and an outside tap open the miss-out panel instead, and its
 * yes callback performs the close. The flags bought_ and closing_ keep a purchase and a close from
 * running twice or against each other.
 */
#include "shop/special_offers/ui_gem_special_offer.h"

#include "data/config/game_config_manager.h"
#include "data/currency/data_currency.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "level/play/gameplay_manager.h"
#include "shop/feedback/buy_feed_back_controller.h"
#include "shop/special_offers/gem_special_offer_manager.h"
#include "shop/special_offers/table_gem_special_offer.h"
#include "shop/special_offers/ui_gem_special_offer_missout.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/reward_popup/game_reward_controller.h"
#include "ui/reward_popup/reward_item.h"
#include "ui/top_bar/ui_topbar_manager.h"
#include "ui/widgets/wire_button.h"

COMPONENT_FIELDS(UIGemSpecialOffer, txtPrice, rewardItemRoot, rewardItem, btnBuy, missout, objRoot,
                 Optional(buyFeedBack));
COMPONENT_FIELDS(UIGemSpecialOfferMissout, btnYes, btnNo);

namespace {

constexpr float kTabletShift = 106;

const TableGemSpecialOffer& Table() {
    return *GameConfigManager::Instance()->tableGemSpecialOffer;
}

// The charge, the grant and the gift box all receive this same data, so both sides of the purchase
// are reported alike.
Json Analytics() {
    return Json({{"change_type", "BUY_GEM_SPECIAL_OFFER"},
                 {"location", "MAP"},
                 {"rest_id", Gameplay::GameplayManager::CurrentRestaurant}});
}

}  // namespace

void UIGemSpecialOffer::Awake() {
    Base::Awake();
    // The handler plays the button sound itself.
    WireQuietButton(btnBuy, this, [this] { OnClickBtnBuy(); });
}

void UIGemSpecialOffer::OnEnable() {
    Base::OnEnable();
    // A tablet has no room for the purchase feed beside the offer.
    const bool tablet = GameUtils::IsScreenIpad();
    if (buyFeedBack) {
        buyFeedBack->SetActive(!tablet);
        if (!tablet) buyFeedBack->StartAnim("UIGemSpecialOffer");
    }
    // Set in both cases, so a root that was shifted earlier goes back to zero when the screen is
    // not a tablet.
    objRoot->SetLocalPosition(tablet ? Vec2{kTabletShift, 0} : Vec2{});
}

void UIGemSpecialOffer::OnShow() {
    Base::OnShow();
    bought_ = false;
    closing_ = false;
    missout->SetActive(false);
    UITopbarManager::Instance()->ShowTopBarFull(/*showAddButton=*/false, -1, /*blockClick=*/true);
    rewardItem->SetActive(false);
    txtPrice->SetText(std::to_string(Table().price));
    ShowRewards();
}

void UIGemSpecialOffer::ShowRewards() {
    // The window can be shown again, so the cells of the last showing go first; otherwise the
    // goods would be listed twice.
    for (const Ref<Node>& cell : cells_) Destroy(cell);
    cells_.clear();
    for (const GameRewardItem& reward : Table().rewards) {
        const Ref<Node> copy = Instantiate(rewardItem->node(), rewardItemRoot);
        copy->SetActive(true);
        copy->SetLocalScale(1.0f);
        // A heart reward's quantity is a length of time and is shown as one; other goods show
        // their prefix and the number.
        const std::string text = reward.type == REWARD_TYPE::HEART
                                     ? Strings::Trim(GameUtils::GetTimeString(reward.quantity))
                                     : UIUtils::GetPrefixTextItem(reward.type) + std::to_string(reward.quantity);
        copy->GetComponent<RewardItem>()->SetDataItem(
            reward, REWARD_TYPE::NONE, -1, text,
            Sprite::Find("common/" + GameUtils::GetGameRewardItemSpriteName(reward)));
        cells_.push_back(copy);
    }
}

void UIGemSpecialOffer::OnClickBtnBuy() {
    AudioManager::Instance()->PlaySoundBtn();
    // A second tap while the gift box is open would charge the gems again without this check.
    if (bought_ || closing_) return;
    const TableGemSpecialOffer& table = Table();
    DataCurrency& currency = *DataManager::GetDataCurrency();
    // A balance equal to the price is enough: with a price of 50, 50 gems buy and 49 do nothing.
    if (currency.Gems() < table.price) return;
    // The gems, the goods and the cooldown are stored in this one frame; the box only shows the goods.
    bought_ = true;
    const Json analytics = Analytics();
    currency.CostGem(table.price, analytics);
    GameRewards rewards;
    rewards.config = table.rewards;
    GameUtils::SaveGameRewards(rewards, true, analytics, CURRENCY_CHANGE_TYPE::PURCHASE);
    GemSpecialOfferManager::SetTimeCoolDown(true);
    GameAnalyticManager::TrackEvent("BUY_GEM_SPECIAL_OFFER");
    const Ref<GameRewardController> box = UIUtils::CreateGiftBoxIAP({
        .routeSetup = Qavi::Tools::RouteSetup::From(btnBuy->node().Position(), 0.5f),
        .gameReward = rewards,
        .onClaimCb = Bind(&UIGemSpecialOffer::OnClaimed),
        .addImmediately = false,
        .analyticDatas = analytics,
        .currencyChangeType = CURRENCY_CHANGE_TYPE::PURCHASE,
        .giftBoxType = GiftBoxType::Type1,
    });
    if (box) box->SetPlayFlyAnimation();
    // Without a box no claim callback will come, and bought_ already blocks the normal close, so
    // the window is closed from here.
    if (!box) OnClaimed();
}

void UIGemSpecialOffer::OnClaimed() {
    if (closing_ || !IsAlive() || IsReleased()) return;
    closing_ = true;
    // Given back before the close runs the chain's next step, whose window pushes its own.
    UITopbarManager::Instance()->UpdateTopBarState();
    Base::OnClickBtnClose();
}

void UIGemSpecialOffer::OnClickBtnClose() {
    AskMissOut(false);
}

void UIGemSpecialOffer::OnClickBtnOutSide() {
    AskMissOut(true);
}

void UIGemSpecialOffer::AskMissOut(bool outside) {
    // After a purchase there is nothing left to miss, and the close belongs to OnClaimed.
    if (closing_ || bought_) return;
    missout->SetActive(true);
    // The way the player tried to leave is captured here, so that a yes ends in the matching base
    // close. A no only hides the panel.
    missout->Init(Bind([this, outside] {
                      if (closing_) return;
                      closing_ = true;
                      UITopbarManager::Instance()->UpdateTopBarState();
                      if (outside) {
                          Base::OnClickBtnOutSide();
                      } else {
                          Base::OnClickBtnClose();
                      }
                  }),
                  [] {});
}

void UIGemSpecialOfferMissout::Start() {
    WireQuietButton(btnYes, this, [this] { OnClickBtnYes(); });
    WireQuietButton(btnNo, this, [this] { OnClickBtnNo(); });
}

void UIGemSpecialOfferMissout::Init(Action yes, Action no) {
    yesCallBack = std::move(yes);
    noCallBack = std::move(no);
}

void UIGemSpecialOfferMissout::OnClickBtnYes() {
    SetActive(false);
    // The member is emptied before the call, so a second tap finds no callback, and the callback
    // may set a new one through Init.
    if (const Action yes = std::exchange(yesCallBack, {})) yes();
}

void UIGemSpecialOfferMissout::OnClickBtnNo() {
    SetActive(false);
    if (const Action no = std::exchange(noCallBack, {})) no();
}
