/*
 * Runs a restaurant's prize wheel, where the saved spin count picks the wheel, its price and its
 * slots. SetDataReward fills the window, OnClickBtnSpin settles and stores the result,
 * SpinTheWheel turns to the drawn slot, and ShowReward presents it as a gift box or a single
 * prize. Collecting resets the wheel and calls SetDataReward again, which loads the next wheel or
 * closes the window when no spin is left. isSpining stays set from the tap until the prize is
 * collected, and blocks both another spin and closing by the player.
 */
#include "events/spin_wheel/spining_manager.h"

#include "content/bundles/resource_manager.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/currency/data_manager_event.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "events/spin_wheel/spin_reward_item.h"
#include "events/spin_wheel/spining_reward_fx.h"
#include "progression/rules/api_item_map_support.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/map_view/map_hud_view.h"
#include "ui/map_view/map_view.h"
#include "ui/reward_flight/route_setup.h"
#include "ui/reward_popup/reward_item.h"
#include "ui/tips/tip_text.h"
#include "ui/top_bar/ui_topbar_manager.h"

namespace {

constexpr int kWeightScale = 1000;

const TableSpinWheel* Wheels() {
    return GameConfigManager::Instance()->tableSpinWheel.get();
}

int CurrentRestaurant() {
    return MapView::Restaurant();
}

// Levels count from 1, so indexSpin 0 is reported as level 1: as text with the reward, as a number
// with the price.
AnalyticDatas SpinData(int index, bool levelAsText) {
    return {{"change_type", "SPIN_WHEEL"},
            {"level", levelAsText ? Json(Strings::ToString(index + 1)) : Json(index + 1)},
            {"location", "MAP"}};
}

}  // namespace

COMPONENT_FIELDS(SpiningManager, wheel, listRewardUI, btnSpin, btnCollect, txtPrice, imgCoin, rewardSingle, fxReward);

bool SpiningManager::IsUnlockSpin() {
    return GameConfigManager::Instance()->tableGlobal->enableSpinWheel != 0 &&
           APIItemMapSupport::CheckEnoughKeyToUnlockRest(CurrentRestaurant());
}

// A disabled or missing table counts as used up. With 5 wheels, a saved count of 4 is the limit,
// which keeps indexSpin a valid index into configs.
bool SpiningManager::IsMaxTimeSpin(int restId) {
    const TableSpinWheel* wheels = Wheels();
    if (GameConfigManager::Instance()->tableGlobal->enableSpinWheel == 0 || !wheels) return true;
    return GetCountSpin(restId) >= Count(wheels->configs) - 1;
}

int SpiningManager::GetCountSpin(int restId) {
    return DataManager::GetDataRes(restId)->GetInt(KEY_COUNT_SPIN);
}

// Weights are running upper bounds, so the slots must come in ascending order. With bounds 200,
// 700 and 1000, a roll of 200 gives slot 0 and 201 gives slot 1. Empty slots are passed over, and
// a roll above every bound falls to the last slot.
int SpiningManager::DrawSlot(const std::vector<std::vector<GameRewardItem>>& slots, int roll) {
    for (int i = 0; i < Count(slots); ++i) {
        if (!slots[i].empty() && roll <= slots[i].front().weight) return i;
    }
    return std::max(Count(slots) - 1, 0);
}

void SpiningManager::Start() {
    Base::Start();
    btnSpin->onClick.RemoveAll(this);
    btnSpin->onClick.Add(this, &SpiningManager::OnClickBtnSpin);
    SetDataReward();
}

void SpiningManager::OnShow() {
    Base::OnShow();
    const int restId = CurrentRestaurant();
    ResourceManager::LoadCommonAtlas(Bind([this, restId](Atlas atlas) {
        if (const Sprite coin = atlas.GetSprite(Format("coin{}", restId))) imgCoin->sprite = coin;
    }));
    UITopbarManager::Instance()->ShowTopBarCustom(true, true, true, false, true, false, true, restId);
    AudioManager::Instance()->PauseMusicSingle(TypeAudio::Music_Map);
}

void SpiningManager::SetDataReward() {
    const int restId = CurrentRestaurant();
    if (IsMaxTimeSpin(restId)) {
        if (const Ref<MapHudView> hud = MapHudView::Instance()) hud->CheckShowBtnSpin();
        return Close();
    }
    btnSpin->SetActive(true);
    // Shared ownership keeps this table alive even if the configuration replaces its own.
    tableSpin = GameConfigManager::Instance()->tableSpinWheel;
    indexSpin = GetCountSpin(restId);
    const SpinWheelModel& model = tableSpin->configs[indexSpin];
    listReward = model.listRewardAll;
    maxReward = Count(listReward);
    for (int i = 0; i < std::min(maxReward, Count(listRewardUI)); ++i) {
        if (listReward[i].size() == 1) {
            listRewardUI[i]->SetData(listReward[i].front());
        } else {
            listRewardUI[i]->SetDataJackPot(listReward[i]);
        }
    }
    // Whole degrees, as the wheel's art is cut.
    anglePerItem = listRewardUI.empty() ? 0.f : static_cast<float>(360 / Count(listRewardUI));
    priceSpin = model.price;
    txtPrice->SetText(Strings::ToString(priceSpin));
}

void SpiningManager::OnClickBtnSpin() {
    if (isSpining || listReward.empty()) return;
    const int restId = CurrentRestaurant();
    if (DataManager::GetRestaurantCoins(restId) < priceSpin) {
        return TipText::Create(btnSpin->node(), TipDirection::Up, "not_enough_coin_spin");
    }
    const int turns = Random::Range(3, 5);
    itemNumber = DrawSlot(listReward, Random::Range(1, kWeightScale + 1));
    // The price, the prize and the count are stored in this frame; the turn and the reveal only show them.
    DataManager::MinusRestaurantCoins(restId, priceSpin, SpinData(indexSpin, false), true);
    GameUtils::SaveListGameRewardItem(listReward[itemNumber], false, SpinData(indexSpin, true));
    DataManager::GetDataRes(restId)->SetInt(KEY_COUNT_SPIN, indexSpin + 1);
    // The target is some full turns plus the drawn slot's offset. With 8 slots of 45 degrees, 3
    // turns and slot 2, it is -1080 - 45 * 6 = -1350, which looks the same as 90, or 2 * 45.
    SpinTheWheel(turns * -360.f - anglePerItem * (maxReward - itemNumber));
}

void SpiningManager::SpinTheWheel(float angle) {
    isSpining = true;
    targetAngle = angle;
    btnSpin->SetActive(false);
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::SpinWheel);
    const float from = wheel->LocalRotation();
    const float seconds = static_cast<float>(Random::Range(3, 5));
    // RotateBy takes a difference, so the starting rotation is subtracted to make the wheel stop
    // at the absolute angle.
    turn = Tween::RotateBy(wheel, angle - from, seconds)
               .SetEase(Ease::OutQuart)
               .OnComplete(Bind([this] { ShowReward(); }))
               .SetTarget(this);
}

void SpiningManager::ShowReward() {
    AudioManager::Instance()->StopMusicSingle(TypeAudio::SpinWheel);
    const std::vector<GameRewardItem>& rewards = listReward[itemNumber];
    if (rewards.size() > 1) {
        GameRewards prize;
        prize.config = rewards;
        // The jackpot was stored at the tap, so the box is opened with addImmediately off.
        // indexSpin still names the finished spin here, since SetDataReward runs only on claim.
        UIUtils::CreateGiftBox({
            .routeSetup = Qavi::Tools::RouteSetup::From(wheel->Position(), 0.5f),
            .gameReward = prize,
            .onClaimCb = Bind([this] {
                isSpining = false;
                ResetSpin();
                SetDataReward();
            }),
            .addImmediately = false,
            .analyticDatas = SpinData(indexSpin, true),
            .giftBoxType = GiftBoxType::Type1,
        });
        return;
    }
    rewardSingle->Init(rewards.front());
    fxReward->SetActive(true);
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Tik_Tok);
    btnCollect->onClick.RemoveAll(this);
    btnCollect->onClick.Add(this, [this] {
        btnCollect->SetActive(false);
        btnCollect->onClick.RemoveAll(this);
        fxReward->PlayClaimFx(Bind([this] {
            ResetSpin();
            OnClickBtnCollect();
        }));
    });
}

void SpiningManager::OnClickBtnCollect() {
    isSpining = false;
    // The prize was stored at the tap, so these events are raised with 0 rather than an amount.
    DataManagerEvent::RaiseCurrencyEvents(DATA_CURRENCY::COINS, 0);
    DataManagerEvent::RaiseCurrencyEvents(DATA_CURRENCY::GEMS, 0);
    fxReward->SetActive(false);
    SetDataReward();
}

// Stops the turn before setting the rotation, so that no later tween step can move the wheel off
// the exact target.
void SpiningManager::ResetSpin() {
    turn.Kill();
    wheel->SetRotation(targetAngle);
}

void SpiningManager::OnClickBtnClose() {
    if (isSpining) return;
    Close();
}

void SpiningManager::OnClickBtnOutSide() {
    if (isSpining) return;
    Close();
}

// Gives back the top bar and the map music that OnShow took over. It calls the base handler
// directly, so callers must have dealt with isSpining themselves.
void SpiningManager::Close() {
    UITopbarManager::Instance()->UpdateTopBarState();
    AudioManager::Instance()->UnPauseSingleAudio(TypeAudio::Music_Map);
    Base::OnClickBtnClose();
}
