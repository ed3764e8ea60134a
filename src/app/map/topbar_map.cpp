/*
 * Shows the player's coins, gems, hearts and the free gem's countdown on the map, and lends the
 * same counters to windows. OnEnable draws the figures and subscribes, OnDisable unsubscribes, and
 * a currency change in between makes the figures count to the saved values. ShowTopBarCustom lifts
 * rootRect out of its strip for a window, and HideTopBarCustom has to follow to put it back.
 * Reward effects find their target and their landing response through two hooks that the
 * constructor gives to EffectManager.
 */
#include "app/map/topbar_map.h"

#include "app/map/map_context.h"
#include "content/bundles/load_sprite_from_common_atlas.h"
#include "content/bundles/resource_manager.h"
#include "data/config/table_global.h"
#include "data/currency/data_currency.h"
#include "data/currency/data_manager_event.h"
#include "data/rewards/reward_type.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "foundation/events/event_manager.h"
#include "shop/hearts/ui_buy_heart.h"
#include "shop/store/iap_item.h"
#include "shop/store/store_manager.h"
#include "ui/effects/effect_manager.h"
#include "ui/facade/store_type.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_show_type.h"
#include "ui/top_bar/ui_topbar_manager.h"

COMPONENT_FIELDS(TopbarMap, rootRect, transBgBarCoinGem, objBarTop, objBarCoinGem, txtCoin, txtGem, txtHeart,
                 txtHeartTimerSmall, txtCountInfinity, txtTimerNew, storeFreeGemCountdownTxt, btnAddCoin, btnAddGem,
                 btnAddGemOverlap, btnAddHeart, btnSetting, rewardTimerRoot, addGemIcon, storeFreeGemCountdownGo,
                 storeFreeGemAvailableGo, iconCoin, iconGem, imgHeart, imgAllBoosts, imgNumHeart, allBoostBar, coinBar,
                 groupHeartNormal, groupHeartInfinity, lstSprHeart, sprHeartMore, txtNumHeartMore,
                 Optional(iconAllBoosterScale), Optional(iconCoinScale), Optional(iconGemScale),
                 Optional(particleGotCoin), distanceAnchoredPos, durationMoveAnchoredPos, easeMoveAnchoredPos,
                 barTopTabletShift, Optional(heartPill));

namespace {

constexpr float topBarScale = 0.75f;
constexpr float topBarIpadScale = 0.6f;
constexpr float topBarIpad53Scale = 0.7f;
// Where rootRect rests inside its strip. ShowTopBarCustom works out the free-standing height from
// it and HideTopBarCustom restores it, so both have to use the same value.
constexpr Vec2 kCountersPosition{54, -57.5f};

// The time counts twice: 0.2 makes a swell of 0.4 seconds.
void Swell(Ref<Node> node, float secondsEachWay) {
    Tween::Sequence()
        .Append(Tween::Scale(node, 1.2f, secondsEachWay))
        .Append(Tween::Scale(node, 1, secondsEachWay))
        .SetRealTime();
}

void Punch(Ref<Animator> icon) {
    if (icon) icon->Play("punch");
}

// Starts from the number on display, not from the former balance. If a count from 100 to 150 is
// killed at 135 and the balance is now 180, the next runs from 135 to 180 without a jump. An equal
// number gives an empty tween.
Tween CountTo(Ref<Text> figure, int value) {
    const int shown = Strings::ParseInt(figure->GetText());
    if (shown == value) return {};
    const Callback<int> show = [figure](int step) { figure->SetText(std::to_string(step)); };
    return UIUtils::CountNumberAnim(shown, value, TopbarMap::ANIM_COUNT_DURATION, show).SetTarget(figure);
}

}  // namespace

void TopbarMap::OnEnable() {
    // Wired again on every enable, and silent: what they open is heard instead.
    for (const Ref<Button>& button : {btnAddGem, btnAddGemOverlap, btnAddHeart}) button->onClick.RemoveAll(this);
    btnAddGem->onClick.Add(this, &TopbarMap::OnClickAddGem);
    btnAddGemOverlap->onClick.Add(this, &TopbarMap::OnClickAddGem);
    btnAddHeart->onClick.Add(this, &TopbarMap::OnClickAddHeart);
    // Currency changes made while the bar was off went unheard, so the figures are drawn anew.
    OnSetDataUI();
    DataManagerEvent::onCurrencyChange.Add(this, &TopbarMap::UpdateUIAnimation);
    StoreManager::onNewRewardEvent.Add(this, &TopbarMap::CheckNewRewardLogicLoop);
}

void TopbarMap::Start() {
    rewardTimerRoot->SetActive(false);
    btnSetting->onClick.Add(this, [] { PopupManager::Open(UIConstants::UISetting); });
    EventManager::onHeartChange.Add(this, &TopbarMap::UpdateNumHeart);
}

void TopbarMap::OnDisable() {
    // Undoes what OnEnable subscribed; otherwise each return of the bar would add one more
    // handler.
    DataManagerEvent::onCurrencyChange.RemoveAll(this);
    StoreManager::onNewRewardEvent.RemoveAll(this);
    StopCountDownInfinity();
    StopCountDownRecover();
    StopCheckInfinity();
}

void TopbarMap::OnClickAddGem() {
    const Ref<UITopbarManager> bars = UITopbarManager::Instance();
    // Only an existing manager can refuse the tap; without one the store opens.
    if (bars && !bars->canTouchTopBar) return;
    UIUtils::OpenStoreTab(MapContext::Restaurant(), STORE_TYPE::BUNDLE, {}, false, POPUP_SHOW_TYPE::CLICK_OPEN);
}

void TopbarMap::OnClickAddHeart() {
    if (const auto window = PopupManager::Open<UIBuyHeart>(UIConstants::UIBuyHeart)) {
        window->SetPopupShowType(POPUP_SHOW_TYPE::CLICK_OPEN);
        window->InitData();
    }
}

float TopbarMap::GetTopBarPos() {
    return GameUtils::IsScreenIpad() ? topBarIPadPosX : topBarPosX;
}

void TopbarMap::ScaleStrips() {
    objBarCoinGem->SetLocalScale(GetTopBarScale());
    objBarTop->SetLocalScale(GetTopBarScale());
    // The resting place is stored once and the shift is added to it each time, so repeated calls
    // do not pile up: with a shift of -20, a second call still gives -20, not -40.
    if (!barTopHome_) barTopHome_ = objBarTop->AnchoredPosition();
    const bool tablet = GameUtils::IsScreenIpad() && !GameUtils::IsScreenIpad5_3();
    objBarTop->SetAnchoredPosition(*barTopHome_ + (tablet ? barTopTabletShift : Vec2{}));
}

float TopbarMap::GetTopBarScale() {
    // Tested first, because a screen that passes this test may pass the next one too and would
    // then get 0.6 instead of 0.7.
    if (GameUtils::IsScreenIpad5_3()) return topBarIpad53Scale;
    return GameUtils::IsScreenIpad() ? topBarIpadScale : topBarScale;
}

void TopbarMap::ShowTopBarCustom(bool showGem, bool showCoin, bool showHeart, bool showAllBoosters, bool blockClick,
                                 bool showAddGem) {
    OnSetLayerTopbar(PopupManager::IncreasePopupOrder(5));
    objBarTop->SetActive(false);
    allBoostBar->SetActive(showAllBoosters);
    imgHeart->SetActive(showHeart);
    coinBar->SetActive(showCoin);
    btnAddGem->SetActive(showGem);
    // blockClick disables only the gem button; BlockClick is what stops taps on the whole canvas.
    ShowAddGem(showAddGem, !blockClick);
    UpdateStateBtnAddHeart(false);
    if (showHeart) PlaceSmallTimer(posTxtTimeCoutHeartCenter, 135);

    // The counters keep the size and the height that the strip gave them.
    const Vec2 scale = objBarCoinGem->LocalScale();
    // The strip's scale also applies to the offset inside it: at 0.75, -57.5 becomes -43.125,
    // added to the strip's own height.
    const float y = objBarCoinGem->AnchoredPosition().y + kCountersPosition.y * scale.y;
    // Anchored position and local scale are relative to the parent, so the new parent comes first.
    rootRect->SetParent(node());
    rootRect->SetAnchoredPosition({GameUtils::IsScreenIpad() ? 40.f : 85.f, y});
    rootRect->SetLocalScale(scale);
    Layout::Rebuild(*rootRect);
}

void TopbarMap::HideTopBarCustom() {
    // A move that is under way would drag the counters back to where the window had them.
    Tween::CompleteTarget(rootRect);
    ScaleStrips();
    objBarTop->SetActive(true);
    allBoostBar->SetActive(false);
    imgHeart->SetActive(true);
    coinBar->SetActive(true);
    btnAddGem->SetActive(true);
    ShowAddGem(true, true);
    // Has to come before the redraw, which picks the coins and the coin icon through
    // ShownRestaurant.
    restId = -1;
    UpdateCoinGemTopbar();
    OnSetLayerTopbar(1);

    rootRect->SetParent(transBgBarCoinGem);
    rootRect->SetAnchoredPosition(kCountersPosition);
    // The strip passes its own scale on to its children, so the counters need none of their own
    // here.
    rootRect->SetLocalScale(1);
    PlaceSmallTimer(posTxtTimeCoutHeart, 104);
    UpdateStateBtnAddHeart(CanShowAddHeartButton());
    Layout::Rebuild(*rootRect);
}

void TopbarMap::ShowAddGem(bool showPlus, bool clickable) {
    addGemIcon->SetActive(showPlus);
    btnAddGem->SetEnabled(clickable);
    // Reads the icon's own flag, so that an inactive parent does not centre the figure.
    txtGem->node().SetLocalPosition(addGemIcon->IsActiveSelf() ? posTxtGem : posTxtGemCenter);
}

void TopbarMap::PlaceSmallTimer(Vec2 position, float width) {
    Node& timer = txtHeartTimerSmall->node();
    timer.SetAnchoredPosition(position);
    timer.SetSize({width, timer.Size().y});
}

int TopbarMap::GetOrderInLayer() const {
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    return canvas ? canvas->sortingOrder : PopupManager::popupOrderInLayer;
}

void TopbarMap::OnSetLayerTopbar(int sortingOrder) {
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->SetSorting(PopupManager::UI_LAYER, sortingOrder);
}

// Calls are not counted: one UnBlockClick ends any number of them.
void TopbarMap::BlockClick() {
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->takesTaps = false;
}

void TopbarMap::UnBlockClick() {
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->takesTaps = true;
}

// A restId of -1 means that none has been chosen, and the bar follows the map's current
// restaurant.
int TopbarMap::ShownRestaurant() const {
    return restId == -1 ? MapContext::Restaurant() : restId;
}

void TopbarMap::OnSetDataUI() {
    UpdateCoinGemTopbar();
    OnUpdateTimeHeart();
    UpdateNumHeart();
}

void TopbarMap::UpdateCoinGemTopbar() {
    // A count that is still running would end on the figures from before.
    coinCount.Kill();
    gemCount.Kill();
    UpdateCoinText(DataManager::GetRestaurantCoins(ShownRestaurant()));
    txtGem->SetText(std::to_string(DataManager::GetDataCurrency()->Gems()));
    // Restaurant 3 gets the sprite "coin3". The callback holds the icon itself rather than the
    // bar.
    ResourceManager::LoadSpriteFromCommonAtlas(Format("coin{}", ShownRestaurant()),
                                               [icon = iconCoin](Sprite coin) { icon->sprite = coin; });
}

// The arguments are ignored, as both figures are read again from DataManager. Running counts are
// killed first, or two tweens would write to the same text.
void TopbarMap::UpdateUIAnimation(DATA_CURRENCY, int) {
    coinCount.Kill();
    gemCount.Kill();
    coinCount = CountTo(txtCoin, DataManager::GetRestaurantCoins(ShownRestaurant()));
    gemCount = CountTo(txtGem, DataManager::GetDataCurrency()->Gems());
    UpdateNumHeart();
}

void TopbarMap::UpdateCoinText(int coin) {
    txtCoin->SetText(std::to_string(coin));
}

// Gives the figure on display; while a count runs this is a passing step, not the saved balance.
// Like CountTo, it relies on the text being a plain number.
int TopbarMap::GetCoin() const {
    return Strings::ParseInt(txtCoin->GetText());
}

void TopbarMap::CheckNewRewardLogicLoop() {
    const bool counting = StoreManager::canShowCountDown && MapContext::Settings().enable_new_reward_logic;
    rewardTimerRoot->SetActive(counting);
    // The text is left alone while the timer is hidden.
    if (counting) txtTimerNew->SetText(StoreManager::timeCountDownString);
}

void TopbarMap::FixedUpdate() {
    // A window that hides btnAddGem also turns off the free-gem badge and the overlapping button,
    // even when a gem is ready.
    const bool gemWaits = btnAddGem->IsActiveInTree() && IsFullBar() && IAPItem::IsFreeGemAvailable();
    storeFreeGemAvailableGo->SetActive(gemWaits);
    btnAddGemOverlap->SetActive(gemWaits);
    // While the gem waits, the countdown stays as it stood: the template keeps the two apart.
    if (gemWaits) return;
    storeFreeGemCountdownGo->SetActive(IsFullBar());
    if (!IsFullBar()) return;
    const int seconds = IAPItem::TimeInSecondsRemainToGetFreeGem();
    // Below one second the last text stays on display.
    if (seconds >= 1) storeFreeGemCountdownTxt->SetText(GameUtils::GetTimeStringMapBtn(seconds));
}

Vec3 TopbarMap::GetPosCoin() const {
    return iconCoin->node().Position();
}

Vec3 TopbarMap::GetPosGem() const {
    return iconGem->node().Position();
}

void TopbarMap::ZoomGemTopbar() {
    Swell(txtGem->node(), 0.2f);
}

void TopbarMap::ZoomCoinTopbar() {
    Swell(txtCoin->node(), 0.2f);
}

void TopbarMap::BounceCoinBar() {
    Swell(btnAddCoin->node(), 0.05f);
}

void TopbarMap::ScaleAllBooster() {
    Punch(iconAllBoosterScale);
}

void TopbarMap::ScaleIconGem() {
    Punch(iconGemScale);
}

void TopbarMap::ScaleIconCoin() {
    Punch(iconCoinScale);
}

void TopbarMap::PlayAnimMove(Action onCompleted) {
    // A move that is under way would pass its halfway point off as home.
    Tween::CompleteTarget(rootRect);
    const Vec2 home = rootRect->AnchoredPosition();
    // The counters start off by distanceAnchoredPos and slide home: with home at y -57.5 and a
    // distance of -100, they start at 42.5. The move belongs to rootRect, which is how
    // CompleteTarget, here and in HideTopBarCustom, can finish it early.
    rootRect->SetAnchoredPosition(home - distanceAnchoredPos);
    Tween::MoveAnchored(rootRect, home, durationMoveAnchoredPos)
        .SetEase(easeMoveAnchoredPos)
        .SetRealTime()
        .OnComplete(onCompleted);
}

void TopbarMap::EmitGotCoinEffect() {
    if (particleGotCoin) particleGotCoin->Play();
}

TopbarMap::TopbarMap() {
    // Both hooks look the bar up at each call and capture nothing, so they hold no pointer to a
    // bar that has been destroyed.
    EffectManager::topBarTarget = [](REWARD_TYPE type) -> std::optional<Vec2> {
        const Ref<TopbarMap> bar = TopbarMap::Instance();
        if (!bar) return std::nullopt;
        switch (type) {
            case REWARD_TYPE::COIN:
                return bar->iconCoin->node().Position();
            case REWARD_TYPE::GEM:
                return bar->iconGem->node().Position();
            case REWARD_TYPE::HEART:
            case REWARD_TYPE::HEART_ONE:
            case REWARD_TYPE::WORLD_TOUR_HEART:
            case REWARD_TYPE::WORLD_TOUR_UNLIMIT_HEART:
                return bar->imgHeart->node().Position();
            default:
                // Rewards without a counter of their own are sent to the boost icon.
                return bar->imgAllBoosts->node().Position();
        }
    };
    EffectManager::topBarLanded = [](REWARD_TYPE type) {
        const Ref<TopbarMap> bar = TopbarMap::Instance();
        // Without this test NONE would reach the last branch and punch the booster icon.
        if (!bar || type == REWARD_TYPE::NONE) return;
        if (type == REWARD_TYPE::COIN) {
            bar->ScaleIconCoin();
        } else if (type == REWARD_TYPE::GEM) {
            bar->ScaleIconGem();
        } else {
            bar->ScaleAllBooster();
        }
    };
}
