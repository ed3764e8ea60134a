/*
 * Follows upgrades that are bought but not yet collected: lists what arrived, finds the next
 * arrival, ends or shortens a wait and schedules notifications. The end time, the collected flag
 * and the ended-early flag of a record decide its state together. Two scans feed the functions:
 * one keeps items whose current level has a waiting time, the other those with a readable end
 * time. Both hand out record copies, so a change has to be saved back.
 */
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/config/table_upgrade.h"
#include "data/currency/data_currency.h"
#include "data/records/model_upgrade_data.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "foundation/time/date_time_utils.h"
#include "foundation/time/time_utils.h"
#include "progression/rules/api_item_map_support.h"
#include "server/login/data_login_utils.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/notifications/device_notification.h"
#include "upgrades/rules/upgrade_manager.h"
#include "upgrades/rules/upgrade_rows.h"

namespace {

const TableGlobal& Global() {
    return *GameConfigManager::Instance()->tableGlobal;
}

DateTime Now() {
    return ModelUpgradeData::DeliveryNow();
}

std::optional<DateTime> EndOf(const ModelUpgradeData& record) {
    DateTime end;
    // Callers differ on an unreadable time: HasArrived takes it as arrived, TimedDeliveries leaves
    // the item out.
    if (!DateTimeUtils::TryParseExactFormat(record.timedv, end)) return std::nullopt;
    return end;
}

// A delivery that can still arrive: neither collected nor ended early. Levels without one have no delivery at all.
struct Pending {
    const UpgradeData* row;
    ModelUpgradeData record;
};

std::vector<Pending> PendingDeliveries(int restId) {
    std::vector<Pending> pending;
    for (const UpgradeData* first : UpgradeRows::FirstRowOfEachItem(restId)) {
        const ModelUpgradeData record = UpgradeRows::Record(restId, first->id);
        // The first row just names the item. The waiting time comes from the row of the level now
        // held, as it can differ between levels.
        const UpgradeData* row = UpgradeRows::CurrentRow(restId, record);
        if (!row || row->waittingTime <= 0 || record.claimdv == 1) continue;
        pending.push_back({row, record});
    }
    return pending;
}

// Every item whose record holds a readable end time, neither collected nor ended early, whatever its row says.
struct Timed {
    int itemId;
    ModelUpgradeData record;
    DateTime end;
};

std::vector<Timed> TimedDeliveries(int restId) {
    std::vector<Timed> timed;
    for (const UpgradeData* first : UpgradeRows::FirstRowOfEachItem(restId)) {
        const ModelUpgradeData record = UpgradeRows::Record(restId, first->id);
        // Unlike in PendingDeliveries, those ended early drop out too: they have no wait left to
        // announce or to end.
        if (record.claimdv == 1 || record.forcedv == 1) continue;
        if (const auto end = EndOf(record)) timed.push_back({first->id, record, *end});
    }
    return timed;
}

bool HasArrived(const ModelUpgradeData& record) {
    // The order of the tests matters. Ended early counts as arrived whatever the time says, and an
    // empty time means that nothing was sent. An unreadable time counts as arrived, so that it
    // cannot keep the item from being collected.
    if (record.forcedv == 1) return true;
    if (record.timedv.empty()) return false;
    const auto end = EndOf(record);
    return !end || Now() > *end;
}

Json DeliveryReport(int restId, const UpgradeData& row) {
    return Json({{"change_type", "BUY_UPGRADE_DELIVERY"},
                 {"detail", row.configName},
                 {"rest_id", restId},
                 {"location", "MAP"}});
}

}  // namespace

std::vector<UpgradeData> UpgradeManager::GetListUnClaimItems(int restId) {
    std::vector<UpgradeData> arrived;
    for (const Pending& each : PendingDeliveries(restId)) {
        if (HasArrived(each.record)) arrived.push_back(UpgradeRows::Handout(restId, *each.row));
    }
    return arrived;
}

std::optional<UpgradeData> UpgradeManager::GetMinTimeDeliveringItems(int restId) {
    std::optional<UpgradeData> soonest;
    double soonestLeft = 0;
    for (const Pending& each : PendingDeliveries(restId)) {
        if (each.record.forcedv == 1 || each.record.timedv.empty()) continue;
        const auto end = EndOf(each.record);
        // One whose end cannot be read is checked for at once.
        const double left = end ? (*end - Now()).TotalSeconds() : -1;
        if (end && left <= 0) continue;
        // The -1 of an unreadable end beats the readable ones, which are above 0 here: of 90, -1
        // and 30 the second is returned. On a tie the earlier item stays.
        if (!soonest || left < soonestLeft) {
            soonest = UpgradeRows::Handout(restId, *each.row);
            soonestLeft = left;
        }
    }
    return soonest;
}

float UpgradeManager::GetMinTimeLeft(int restId) {
    const auto soonest = GetMinTimeDeliveringItems(restId);
    if (!soonest) return 1;
    // Only the row came back, so the end is read from the record again. An unreadable end gives 0,
    // as its delivery can be collected now.
    const auto end = EndOf(UpgradeRows::Record(restId, soonest->id));
    return end ? static_cast<float>((*end - Now()).TotalSeconds()) : 0;
}

void UpgradeManager::ForceDeliveryAllRest() {
    for (const int restId : APIItemMapSupport::GetListRestUnlocked()) ForceDeliveryAllItem(restId);
}

void UpgradeManager::ForceDeliveryAllItem(int restId) {
    if (!IsUnlockUpgrade()) return;
    for (Timed& each : TimedDeliveries(restId)) {
        // A wait without a whole second left is skipped and runs out by itself.
        if ((each.end - Now()).WholeSeconds() <= 0) continue;
        // The collected flag stays as it is: the item has arrived, but the player still has to
        // collect it.
        each.record.forcedv = 1;
        UpgradeRows::Save(restId, each.record);
    }
}

void UpgradeManager::CheckPushNoti() {
    if (!IsUnlockUpgrade()) return;
    std::vector<UpgradeTimerPush> pushes;
    const std::vector<int>& order = APIItemMapSupport::ListIdMap;
    const int newest = IndexOf(order, DataManager::GetNewestResId());
    // Goes from the newest restaurant back to the first in map order; those after the newest are
    // not looked at.
    for (int index = newest; index >= 0; --index) {
        const int restId = order[index];
        const auto config = TableUpgrade::GetUpgradeCfg(restId);
        if (!config) continue;
        for (const Timed& each : TimedDeliveries(restId)) {
            const int seconds = (each.end - Now()).WholeSeconds();
            if (seconds > 0) pushes.push_back({each.itemId, restId, seconds, config->previousMulti, std::nullopt});
        }
    }
    // Deliveries with equal seconds keep the order in which they were gathered, the newest
    // restaurant first.
    std::ranges::stable_sort(pushes, {}, &UpgradeTimerPush::timer);

    const std::string player = DataLoginUtils::SyncFullNameWithDefaultName();
    for (const UpgradeTimerPush& push : pushes) {
        const std::string name =
            I18nExtension::GetTextI18n(Format("Upgrade/{0}upgr_{1}_{2}", push.name_prefix, push.restID, push.itemID));
        const std::string title =
            I18nExtension::GetTextI18n("Notification/upgrade_item_delivered", {{"ITEM_NAME", name}});
        const std::string body =
            I18nExtension::GetTextI18n("Notification/upgrade_item_delivered_content", {{"PLAYER_NAME", player}});
        DeviceNotification::SendNotification(push.timer, body, title, LocalNotificationEnum::Upgrade_Item_Delivered);
    }
}

bool UpgradeManager::HasNoDelivery(int /*idRest*/) {
    return NoDeliverySecondsLeft() > 0;
}

int UpgradeManager::NoDeliverySecondsLeft() {
    DateTime start;
    const std::string stored = DataManager::GetDataModel().common->GetString(KeyTimeNoDelivery);
    // Without a readable start the period does not run.
    if (stored.empty() || !DateTimeUtils::TryParseExactFormat(stored, start)) return 0;
    // The delivery-free period's start is written on the device's own clock.
    const double left = Global().timeNoDelivery - (TimeUtils::GetAntiCheatTime() - start).TotalSeconds();
    // The last fraction of a second is raised to 1, because HasNoDelivery would otherwise see 0
    // and end the period early: 0.4 seconds give 1, while 12.9 give 12.
    return left > 0 ? std::max(static_cast<int>(left), 1) : 0;
}

bool UpgradeManager::FinishDeliveryWithGems(int restId, const UpgradeData& row, int price, const std::string& detail) {
    ModelUpgradeData record = UpgradeRows::Record(restId, row.id);
    // Only a delivery on its way has a price: a second press, or one after the time ran out, costs nothing. A free
    // finish, as the first delivery's lesson gives while it holds the countdown, also ends one whose time ran out
    // meanwhile, so that the lesson is done in the frame that finishes it.
    const bool waiting = record.claimdv != 1 && record.forcedv != 1 && !record.timedv.empty();
    // The level must match too, so that a row of another level cannot end the delivery that the
    // record now holds.
    if (record.lvl != row.level || !(record.IsCountdown() || (price == 0 && waiting))) return false;
    DataCurrency& currency = *DataManager::GetDataCurrency();
    if (currency.Gems() < price) return false;

    Json report = DeliveryReport(restId, row);
    if (!detail.empty()) report["detail"] = detail;
    // A free finish books no spend, yet the event below is still sent, with quantity 0.
    if (price > 0) {
        currency.CostGem(price, report);
    }
    record.forcedv = 1;
    UpgradeRows::Save(restId, record);
    Json event = report;
    event["quantity"] = Strings::ToString(price);
    GameAnalyticManager::TrackEvent("SPEED_UP_DELIVERY", event);
    return true;
}

bool UpgradeManager::ShortenDeliveryByAd(int restId, const UpgradeData& row) {
    ModelUpgradeData record = UpgradeRows::Record(restId, row.id);
    const auto end = EndOf(record);
    if (!end || !record.IsCountdown()) return false;
    const TimeSpan left = *end - Now();
    // A long wait is cut by a share of what is left, a short one ends at once. If the ratio were
    // 0.5 and the limit below 601, then 601 seconds left would give a cut of 300.5, rounded up to
    // 301, and 300 seconds would remain.
    if (left.WholeSeconds() > Global().upgrade_reduce_time_finish) {
        const float cut = Global().upgrade_reduce_ratio * static_cast<float>(left.TotalSeconds());
        record.timedv = DateTimeUtils::ToStringFormatExact(end->AddSeconds(-CeilToInt(cut)));
    } else {
        record.forcedv = 1;
    }
    UpgradeRows::Save(restId, record);
    return true;
}
