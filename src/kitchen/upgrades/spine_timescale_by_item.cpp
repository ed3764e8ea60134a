/*
 * Turns food times and natural animation lengths into play speeds, with one table entry for each
 * upgrade index or endless row. UpdateLevels drives it: UpgradeTimes or EndlessTimes collects the
 * seconds, then SpeedsAt divides each animation's length by the time that fits its timer type. The
 * result lands in the record's own level list, which also serves as the done mark. Missing upgrade
 * rows or durations throw, and so do cook and burn times that are not above zero.
 */
#include "kitchen/upgrades/spine_timescale_by_item.h"

#include "data/config/upgrade_cfg.h"
#include "data/config/upgrade_data.h"
#include "foundation/diagnostics/developer_seam.h"
#include "foundation/diagnostics/exception_man.h"
#include "foundation/utilities/console.h"
#include "kitchen/common/zanfor_utilities.h"
#include "kitchen/config/configs_manager.h"
#include "kitchen/item/hierachy_item.h"
#include "kitchen/level_data/gameplay_data_row_endless.h"
#include "level/gateway/gameplay_api_manager.h"

namespace Gameplay {
namespace {

using enum FOOD_TIMER_TYPE;

constexpr const char* kRecordName = "Gameplay.SpineTimescaleByItem";

// What one level asks of an item, in seconds.
struct LevelTimes {
    // Stays 0 for endless rows, which fill in the burn time alone.
    int cook = 0;
    int burn = 0;
};

bool IsLogged() {
    return DeveloperSeam::IsSet(DeveloperSeam::Switch::LogSetupSpineTimescale);
}

// Reads the rows of UpgradeIndexItem(), which may be another item than itemName; that is why the
// exception names both.
std::vector<LevelTimes> UpgradeTimes(const SpineTimescaleByItem& record) {
    const std::vector<UpgradeData>* rows = APIManager::Instance()->GetUpgradeDatas();
    if (!rows) throw ExceptionMan::GetException("Upgrade data is null.");
    const std::string& source = record.UpgradeIndexItem();
    const std::string upgradeName = ConfigsManager::Instance()->GetUpgradeNameFromItemName(source);
    std::vector<LevelTimes> times;
    for (int index = 0; index < UpgradeCfg::UpgradeNumber(rows, source); ++index) {
        const UpgradeData* row = ZanforUtilities::GetUpgradeData(*rows, upgradeName, index);
        if (!row) {
            throw ExceptionMan::GetException(kRecordName, "Upgrade data is null at item: " + source,
                                             Format("Upgrade index: {}", index), "Configing item: " + record.itemName);
        }
        times.push_back({row->cookTime, row->burnTime});
    }
    return times;
}

std::vector<LevelTimes> EndlessTimes(const std::vector<GameplayDataRowEndless>& rows) {
    std::vector<LevelTimes> times;
    for (const GameplayDataRowEndless& row : rows) times.push_back({.burn = row.TimeBurn});
    return times;
}

SpineTimescaleByLevel SpeedsAt(const SpineTimescaleByItem& record, const HierachyItem& item,
                               const HierachyItemPart::TimescaleTable& lengths, LevelTimes times, int index,
                               bool endless) {
    // Upgrade indices count from 0 and endless levels from 1: the third upgrade is stored as level
    // 2, the third endless row as level 3.
    SpineTimescaleByLevel speeds{.level = endless ? index + 1 : index};
    if (IsLogged()) Vostrel::Utilities::Log(Format("level: {}", speeds.level));
    for (const auto& [animation, natural] : lengths) {
        const FOOD_TIMER_TYPE type = item.GetTimerTypeAtAnimation(animation);
        const float length = natural.OriginalDuration();
        // An animation of neither timer gets its own length as time, so it plays at speed 1.
        const float time = type == COOKING ? times.cook : type == COOKED ? times.burn : length;
        // FOOD_TIMER_TYPE_COUNT is let through because its time is not configured; should its
        // length be 0, the speed below falls back to 1 instead of dividing by zero.
        if (time <= 0 && type != FOOD_TIMER_TYPE_COUNT) {
            throw ExceptionMan::GetException(kRecordName,
                                             Format("Time config (Map / DB Endless) <= 0 at item: {} (Data: {})",
                                                    record.itemName, record.UpgradeIndexItem()),
                                             Format("Index: {}", index), type, "anim key: " + animation,
                                             "is endless: " + Strings::ToString(endless));
        }
        // A spine of 2 seconds over a cook time of 4 gives 0.5, half speed; over a cook time of 1
        // it gives 2.
        const float speed = time > 0 ? length / time : 1;
        speeds.timeScales.push_back({animation, speed});
        if (IsLogged()) {
            Vostrel::Utilities::Log(Format("{0} ({4}), spine {1}, time {2} => timescale {3}", animation, length, time,
                                           speed, type == FOOD_TIMER_TYPE_COUNT ? "BURNT" : EnumName(type)));
        }
    }
    return speeds;
}

}  // namespace

void SpineTimescaleByItem::UpdateLevels(const std::vector<GameplayDataRowEndless>* endlessRows,
                                        const HierachyItem* item, const Vostrel::SpineController* animation) {
    // To have the table worked out again, a caller must clear level first, even after the rows or
    // the animation have changed.
    if (!level.empty()) return;
    const bool endless = endlessRows != nullptr;
    const std::vector<LevelTimes> times = endless ? EndlessTimes(*endlessRows) : UpgradeTimes(*this);
    if (!item) throw ExceptionMan::GetException(kRecordName, "Item is null at: " + itemName);

    const auto lengths =
        animation ? animation->GetDefaultTimescaleDurations() : item->GetPart(0)->DefaultTimescaleDurations();
    if (!lengths) throw ExceptionMan::GetException(kRecordName, "Durations are null.");
    // Endless rows carry no cook time, so a COOKING animation left in would reach SpeedsAt with
    // time 0 and throw. An item without a COOKED animation has nothing to adjust and is refused.
    if (endless) {
        std::erase_if(*lengths,
                      [&](const auto& entry) { return item->GetTimerTypeAtAnimation(entry.first) != COOKED; });
        if (lengths->empty()) {
            throw ExceptionMan::GetException(kRecordName, "You should not put this item at config endless: ", itemName);
        }
    }

    if (IsLogged()) Vostrel::Utilities::WarningDone(itemName + (endless ? " (Endless)" : ""));
    // Kept aside until it is whole, since a table with any entry is never worked out again.
    std::vector<SpineTimescaleByLevel> table;
    for (int index = 0; index < Count(times); ++index) {
        table.push_back(SpeedsAt(*this, *item, *lengths, times[index], index, endless));
    }
    level = std::move(table);
}

}  // namespace Gameplay
