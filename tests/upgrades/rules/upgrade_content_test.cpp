/*
 * Checks the shipped upgrade table of restaurant 1 rather than made-up rows, so a change to the
 * game's data can fail these tests with no code touched. One test compares each visible row with
 * the row one level below it. The other gathers facts over the whole table and compares delivery
 * times with the limits in the global table.
 */
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/config/table_upgrade.h"
#include "harness/game_test.h"
#include "upgrades/screen/ui_upgrade_item.h"

namespace {

// The first restaurant's kitchen against what the upgrade screen and its lessons take for granted.
class UpgradeContent : public GameTest {
protected:
    static const std::vector<UpgradeData>& Rows() { return *TableUpgrade::GetAllUpgradeDataByResId(1); }
    // The result points into the vector that Rows refers to, and is null when no row has that id
    // and level.
    static const UpgradeData* Find(int id, int level) {
        const auto found =
            std::ranges::find_if(Rows(), [&](const UpgradeData& row) { return row.id == id && row.level == level; });
        return found == Rows().end() ? nullptr : &*found;
    }
};

TEST_F(UpgradeContent, EachLevelLooksDifferentAndChangesWhatTheItemDoes) {
    for (const UpgradeData& row : Rows()) {
        // Level 1 has no row beneath it to compare with, and hidden rows are left out.
        if (row.hide == 1 || row.level < 2) continue;
        const UpgradeData* below = Find(row.id, row.level - 1);
        ASSERT_TRUE(below) << row.configName << " " << row.level;
        EXPECT_NE(row.image, below->image) << row.configName << " " << row.level;
        EXPECT_TRUE(row.cookTime != below->cookTime || row.capacity != below->capacity ||
                    row.foodPrice != below->foodPrice)
            << row.configName << " " << row.level;
    }
}

TEST_F(UpgradeContent, TheLessonsItemComesQuicklyAndAnotherWaitsLongerThanAnAdFinishes) {
    const TableGlobal& global = *GameConfigManager::Instance()->tableGlobal;
    const int lessonItem = UIUpgradeItem::kDisableSpeedUpItemId;
    bool longWait = false, hiddenTarget = false;
    for (const UpgradeData& row : Rows()) {
        // Without a speed-up, the lesson's item must not keep a new player waiting.
        if (row.id == lessonItem) EXPECT_LE(row.waittingTime, global.deliverMinTime) << row.level;
        if (row.id != lessonItem && row.waittingTime > global.upgrade_reduce_time_finish) longWait = true;
        for (const int target : row.targetIds) {
            // A linked item is looked up at the level of the row that brings it, so a target
            // without a row at that level counts for nothing.
            const UpgradeData* linked = Find(target, row.level);
            hiddenTarget = hiddenTarget || (linked && linked->hide == 1);
        }
    }
    EXPECT_TRUE(longWait) << "an ad only halves a long delivery";
    EXPECT_TRUE(hiddenTarget) << "an item comes along with another";
}

}  // namespace
