// A card's purchase: the confirm step, gems for missing coins, the stored level and its delivery, the effect, and the
// anchors that the guided tutorial points at.

#include "data/config/table_upgrade.h"
#include "data/currency/data_currency.h"
#include "data/records/data_upgrade.h"
#include "data/records/model_upgrade_data.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "foundation/time/date_time_utils.h"
#include "foundation/time/time_utils.h"
#include "kitchen/upgrades/restaurant_upgrade_manager.h"
#include "level/play/gameplay_manager.h"
#include "quests/achievements/achievement_manager.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/guide/get_world_pos.h"
#include "ui/guide/tutorial_map_view.h"
#include "ui/popups/popup_manager.h"
#include "upgrades/rules/upgrade_manager.h"
#include "upgrades/rules/upgrade_utils.h"
#include "upgrades/screen/ui_upgrade.h"
#include "upgrades/screen/ui_upgrade_item.h"
#include "upgrades/screen/upgrade_convert_controller.h"
#include "upgrades/screen/upgrade_effect_controller.h"
#include "upgrades/widgets/upgrade_progress_controller.h"

namespace {

// Longer than the 0.6 seconds of the picture's bounce in PlayUpgradeEffect, so the effect is still
// showing when the picture is back at its own size.
constexpr float kEffectSeconds = 1.5f;

// The restaurant id is written only when the caller gives one. The direct purchase passes restId;
// the exchange passes nullopt for its gems and its coins, so its records have no rest_id.
AnalyticDatas SpendData(const UpgradeData& row, std::optional<int> restId) {
    AnalyticDatas data{{"change_type", "BUY_UPGRADE"}, {"detail", row.configName}, {"location", "MAP"}};
    if (restId) data["rest_id"] = *restId;
    return data;
}

int Gems() {
    return DataManager::GetDataCurrency()->Gems();
}

}  // namespace

// --- The buttons ---

void UIUpgradeItem::OnClickBtnUpgrade() {
    // The tag is kept from the first press because OnUpgradeSuccess re-tags the cards later.
    // TrackUpgradeMade then reports the tag the card wore when the player chose it.
    itemTagForTracking = itemTag;
    const int gems = Gems();
    const int coins = DataManager::GetDataRes(restId)->Coins();
    // Both prices can be paid, so nothing is spent yet: the confirm step takes the button's place,
    // and OnClickBtnUpgradeConfirm does the buying.
    if (coins >= upgradeData->costCoin && gems >= upgradeData->costGem) {
        confirmUpgradeRoot->SetActive(true);
        btnUpgrade->SetActive(false);
        return;
    }
    // Gems can replace coins but nothing replaces gems, so a shortage in the gem price itself goes
    // to the shop before any exchange is worked out.
    if (gems < upgradeData->costGem)
        return UIUtils::OpenSmallIAP(upgradeData->costGem, Gameplay::GameplayManager::CurrentRestaurant);
    // Reached only when coins alone are short. With a cost of 500 coins and 300 in hand,
    // GetTotalGemPrice names the gem total; if that is 8 and the player has 5, the shop opens for
    // 8, otherwise the exchange dialog does.
    const int price = UpgradeUtils::GetTotalGemPrice(restId, *upgradeData);
    if (gems < price) return UIUtils::OpenSmallIAP(price, restId);
    BuyWithExchange(price);
}

// The gems stand in for every coin that is missing, so the restaurant is left with none.
void UIUpgradeItem::BuyWithExchange(int gemPrice) {
    const auto convert = PopupManager::Open<UpgradeConvertController>(UIConstants::UIUpgradeConvert);
    if (!convert) return;
    // The row is held by value, as the callback runs later and OnUpgradeSuccess re-inits this card
    // with other rows. The charge, the records and the refresh thus all speak of the same
    // purchase.
    const UpgradeData row = *upgradeData;
    convert->Init(*DataManager::GetDataRes(restId), row, gemPrice, Bind([this, row, gemPrice] {
        // The gems may have gone while the dialog stood open: they never go below nothing.
        if (Gems() < gemPrice) return UIUtils::OpenSmallIAP(gemPrice, restId);
        DataRestaurant& restaurant = *DataManager::GetDataRes(restId);
        DataManager::GetDataCurrency()->CostGem(gemPrice, SpendData(row, std::nullopt));
        if (controller) controller->SetUpgradedItem(this);
        SaveUpgradeData(restaurant);
        // Charges whatever balance is there at this moment, not row.costCoin, which the restaurant
        // could not cover when the dialog was opened.
        restaurant.CostCoin(restaurant.Coins(), SpendData(row, std::nullopt));
        if (controller) controller->OnUpgradeSuccess(row);
    }));
}

void UIUpgradeItem::OnClickBtnUpgradeConfirm() {
    // The card gets its usual button back before the balance is looked at, so it does not stay in
    // the confirm step when the purchase is turned down.
    confirmUpgradeRoot->SetActive(false);
    btnUpgrade->SetActive(true);
    DataRestaurant& restaurant = *DataManager::GetDataRes(restId);
    // The balance is read again because it may have changed since the first press. If either part
    // is short, nothing is charged or stored.
    if (restaurant.Coins() < upgradeData->costCoin || Gems() < upgradeData->costGem) return;
    const UpgradeData row = *upgradeData;
    restaurant.CostCoin(row.costCoin, SpendData(row, restId));
    DataManager::GetDataCurrency()->CostGem(row.costGem, SpendData(row, restId));
    if (controller) controller->SetUpgradedItem(this);
    SaveUpgradeData(restaurant);
    if (controller) controller->OnUpgradeSuccess(row);
}

void UIUpgradeItem::OnClickBtnUpgradeCancel() {
    confirmUpgradeRoot->SetActive(false);
    btnUpgrade->SetActive(true);
}

// An ingredient that the reminder tutorial explains: the card is brought forward and its price pointed at.
void UIUpgradeItem::OnClickBtnItem() {
    TutorialMapView* const tutorials = TutorialMapView::Find();
    // Only a card that can be bought now, on tab 0, leads on to the tutorial; any other press on
    // the picture does nothing here.
    if (currentItemState != UPGRADE_STATE::AVAILABLE || currentItemData->tab != 0 || !tutorials) return;
    if (DataManager::GetDataModel().tutorial->GetInt("upgr_reminder_lvlg", 0) != 1) return;
    if (!tutorials->CheckHasTutByKeyTutAndNotFinish("upgr_reminder_infor")) return;
    if (controller) controller->FocusOnItemAndForceRecommendedItem(Ref<UIUpgradeItem>(this));
    // The anchor goes on the third property, so a card with fewer gets none. It is placed before
    // ActiveTutorial so that the tutorial can find it as it starts.
    if (upgradeProperties.size() >= 3) {
        AddAnchor("focus_upgrade_food_price", Ref<Node>(&upgradeProperties[2]->node()), {0, 0});
    }
    tutorials->ActiveTutorial();
}

// --- Storing the level ---

void UIUpgradeItem::SaveUpgradeData(DataRestaurant& restaurant) {
    // Stores the bought level in one of two ways. With a delivery, the record gets its end time
    // and linked items wait; without one, linked items rise now and the effect plays. The caller
    // has already charged the price, and OnUpgradeSuccess must come afterwards, since it redraws
    // the card from what is stored here.
    DataUpgrade& store = *restaurant.dataUpgrade;
    const UpgradeData row = *upgradeData;
    ModelUpgradeData record = store.GetUpgradeData(row.id);
    record.lvl = row.level;
    if (row.waittingTime > 0 && !UpgradeManager::HasNoDelivery(restId)) {
        // The end is stored as a moment, not as a remaining time, so the countdown goes on while
        // the screen is closed. DeliveryNow is also the clock that SecondsLeft reads; the two must
        // stay the same. A wait of 600 seconds begun at 10:00:00 ends at 10:10:00.
        const DateTime end = ModelUpgradeData::DeliveryNow().AddSeconds(row.waittingTime);
        record.timedv = DateTimeUtils::ToStringFormatExact(end);
        // Clears both marks, so that what an earlier delivery of this item left in the record does
        // not carry over to the new one.
        record.claimdv = 0;
        record.forcedv = 0;
        if (row.id != disableSpeedUpItemId) OfferDeliveryTutorial();
        store.SetData(record);
        AchievementManager::UpgradeEvent(restId, row.costCoin);
        // The items that go along with it rise when it is collected.
        return TrackUpgradeMade();
    }
    // Every linked item takes the level of the bought row, whatever its own level was. A running
    // kitchen is told as well, by the config name of the first row with that id; an id without
    // rows is skipped.
    for (const int target : row.targetIds) {
        ModelUpgradeData linked = store.GetUpgradeData(target);
        linked.lvl = row.level;
        store.SetData(linked);
        if (!Gameplay::RestaurantUpgradeManager::Instance()) continue;
        if (const auto* rows = TableUpgrade::GetAllUpgradeDataByResId(restId)) {
            const auto first = std::ranges::find(*rows, target, &UpgradeData::id);
            if (first != rows->end())
                Gameplay::RestaurantUpgradeManager::Instance()->UpgradeItem(restId, first->configName);
        }
    }
    PlayUpgradeEffect();
    store.SetData(record);
    AchievementManager::UpgradeEvent(restId, row.costCoin);
    TrackUpgradeMade();
}

void UIUpgradeItem::OfferDeliveryTutorial() {
    TutorialMapView* const tutorials = TutorialMapView::Find();
    // Anchors are made only when the tutorial is due, and before it is activated. The paid and the
    // free button share one anchor name, so the same step can point at either.
    if (!tutorials || !tutorials->CheckHasTutUpgradeDelivery()) return;
    AddAnchor("delivery_time", objDeliveryTime, {0, 0});
    if (btnSpeedUp) AddAnchor("speedUpBtn", Ref<Node>(&btnSpeedUp->node()), {0, 0});
    if (btnSpeedUpFree) AddAnchor("speedUpBtn", Ref<Node>(&btnSpeedUpFree->node()), {0, 0});
    tutorials->ActiveTutorial();
    DataManager::GetDataModel().tutorial->SetInt("delivery1", 1);
}

// Both paths of SaveUpgradeData come here after store.SetData, so a count that reads the store
// takes in this purchase. The tag gives two flags: REQUIRED sends 1 and 1,
// REQUIRED_CHANGE_COLOR_ONLY sends 0 for is_required and 1 for is_recommended, and other tags send
// 0 twice.
void UIUpgradeItem::TrackUpgradeMade() const {
    const ITEM_TAG tag = itemTagForTracking;
    GameAnalyticManager::TrackEvent(
        "Upgrade_Made",
        {{"last_lvl", GameAnalyticManager::GetTrackLastLvlFormat()},
         {"current_lvl", GameAnalyticManager::GetCurrentLvlFormat()},
         {"upgrade_rank", upgradeData->level},
         {"upgrade_recommend_order", upgradeData->recommend},
         {"id_res", restId},
         {"item_id", upgradeData->id},
         {"config_name", upgradeData->configName},
         {"is_required", tag == ITEM_TAG::REQUIRED ? 1 : 0},
         {"is_recommended", tag == ITEM_TAG::REQUIRED || tag == ITEM_TAG::REQUIRED_CHANGE_COLOR_ONLY ? 1 : 0},
         {"upgrade_actual_order", GameUtils::UpgradeMadeCount(restId)},
         {"upgrade_made_count", GameUtils::UpgradeMadeCountWithOutCheckDeliverTime(restId)}});
}

// An arrived delivery has nothing left to count, so the ticks and the blinking star end here.
void UIUpgradeItem::OnNotClaimState() {
    StopDeliveryTimer();
}

// --- The effect ---

void UIUpgradeItem::PlayUpgradeEffect() {
    Node& picture = imgItem->node();
    // The effect is built on the first purchase and then kept: later ones only switch it on again.
    // Its sorting order and its place, 25 above the picture, are set just that once.
    if (!effectInstance_ && upgradeEffect) {
        effectInstance_ = Instantiate(*upgradeEffect, picture.Parent());
        UIUtils::Reset(effectInstance_);
        if (const auto effect = effectInstance_->GetComponent<UpgradeEffectController>()) {
            effect->Init(controller ? controller->orderInLayer : 0);
        }
        effectInstance_->SetLocalPosition(picture.LocalPosition() + Vec2{0, 25});
    }
    if (effectInstance_) effectInstance_->SetActive(true);
    // Grows to 1.2 and back to 1 in real time, so a stopped game clock does not leave the picture
    // enlarged.
    Tween::Sequence()
        .Append(Tween::Scale(picture, 1.2f, 0.3f).SetEase(Ease::OutBack))
        .Append(Tween::Scale(picture, 1, 0.3f))
        .SetRealTime()
        .SetTarget(this);
    UIUtils::DelayCall(kEffectSeconds, Bind([this] {
                           if (effectInstance_) effectInstance_->SetActive(false);
                       }))
        .SetTarget(this);
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Sound_Upgrade_Success);
}

// --- Tutorial anchors ---

void UIUpgradeItem::AddAnchor(const std::string& name, Ref<Node> under, Vec2 at) {
    // An empty parent is passed over, so callers may hand in optional nodes unchecked. The name
    // goes both on the child and into GetWorldPos.
    if (!under) return;
    const Ref<Node> anchor = UIUtils::CreateChildObject(name, under, at);
    anchor->AddComponent<GetWorldPos>()->ConfigureName = name;
}

void UIUpgradeItem::CheckAddFocusTut() {
    // The picture and both buttons are dereferenced before the switch, so they must be set on
    // every card, even one whose id has no anchors.
    const Ref<Node> picture = Ref<Node>(&imgItem->node());
    const Ref<Node> upgrade = Ref<Node>(&btnUpgrade->node());
    const Ref<Node> confirm = Ref<Node>(&btnConfirm->node());
    switch (ItemId()) {
        case 8:
            AddAnchor("drink_machine", picture, {0, -30});
            AddAnchor("focusUpgradeBtn", upgradeBtnMarker, {0, 0});
            break;
        case 2:
            AddAnchor("plate", picture, {0, -30});
            AddAnchor("upgradeBtn_plate", upgrade, {0, 20});
            AddAnchor("upgradeBtn_plate_BtnConfirm", confirm, {0, 0});
            break;
        case 1: {
            AddAnchor("donutFryer", picture, {0, -30});
            if (!upgradeProperties.empty())
                AddAnchor("upgrade_property", Ref<Node>(&upgradeProperties[0]->node()), {0, -25});
            // Here the name goes on the marker itself, not on a new child, so the tutorial gets
            // the marker's own position without an offset.
            upgradeBtnMarker->GetOrAddComponent<GetWorldPos>()->ConfigureName = "upgradeBtn_donutFryer";
            AddAnchor("upgradeBtn_donutFryer_BtnConfirm", confirm, {0, 0});
            AddAnchor("upgradeBtn_plate_BtnConfirm", confirm, {0, 0});
            objDeliveryTime->GetOrAddComponent<GetWorldPos>()->ConfigureName = "delivery_time_donut_fryer";
            break;
        }
        default:
            break;
    }
}
