// The ranked list of the achievement window, the achievement that the map announces, and the map's note icon.

#include "data/config/game_config_manager.h"
#include "data/records/data_achievement.h"
#include "data/rewards/reward_type.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "progression/rules/api_item_map_support.h"
#include "quests/achievements/achievement_manager.h"
#include "quests/achievements/achievement_support.h"
#include "quests/achievements/table_achievement.h"
#include "quests/daily_tasks/daily_task_manager.h"
#include "ui/map_view/map_hud_view.h"

namespace {

// A row whose steps are all claimed ranks below everything.
constexpr float kAllClaimed = -1;

DataAchievement& Store() {
    return AchievementSupport::Store();
}

// Step is both the number of claimed steps and the index of the one in progress. Once it equals
// the goal count, goal[Step] is past the end, so callers test this before reading a target. A row
// with no goals counts as done.
bool IsDone(const AchievementModel& row, const ModelAchievementData& record) {
    return record.Step >= Count(row.goal);
}

// The casts keep the fraction, so 3 of 4 is 0.75; a target of 0 gives 0 and avoids a division by
// zero.
float Ratio(int value, int target) {
    return target > 0 ? static_cast<float>(value) / static_cast<float>(target) : 0;
}

}  // namespace

int AchievementManager::GetScoreItem(const AchievementModel& row, const ModelAchievementData& record) {
    switch (row.typeAchi) {
        case AchievementType::Star_Count:
            return DataManager::GetDataRes(row.idRestaurant)->Stars();
        case AchievementType::Star_Finish_Stage:
            // Steps start at 0 and stages at 1, so step 0 counts levels for stage 1.
            return DataManager::CountLevelsByStage(row.idRestaurant, record.Step + 1);
        default:
            return record.Score;
    }
}

float AchievementManager::PercentDone(const AchievementModel& row, const ModelAchievementData& record) {
    if (IsDone(row, record)) return kAllClaimed;
    const int value = GetScoreItem(row, record);
    switch (row.typeAchi) {
        case AchievementType::Star_Count:
            return Ratio(value, row.goal[record.Step]);
        case AchievementType::Star_Finish_Stage:
            // Measured against the restaurant's level count, not the goal, because the value is a
            // number of levels.
            return Ratio(value, APIItemMapSupport::GetMaxLevelRestaurant(row.idRestaurant));
        default: {
            // Whole steps only, so that every counter in progress ranks alike.
            const int target = row.goal[record.Step];
            // Integer division: 9 of 10 gives 0 and 25 of 10 gives 2. A star row at 0.75 therefore
            // ranks above a counter at 9 of 10.
            return target > 0 ? static_cast<float>(value / target) : 0;
        }
    }
}

bool AchievementManager::IsClaimable(const AchievementModel& row, const ModelAchievementData& record) {
    if (IsDone(row, record)) return false;
    switch (row.typeAchi) {
        case AchievementType::Star_Count:
        case AchievementType::Star_Finish_Stage:
            return PercentDone(row, record) >= 1;
        default:
            return record.Score >= row.goal[record.Step];
    }
}

// Rebuilds the list and the announced id from the stored records. The claim check, the gem total
// and the note icon read the percentDone set here, so they show the state of the last ranking
// until this runs again.
void AchievementManager::SortListAchievement() {
    ListAchievement.clear();
    idRecoment = -1;
    const auto& table = GameConfigManager::Instance()->tableAchievement;
    if (!table) return;
    for (const auto& row : table->datas) {
        const ModelAchievementData record = Store().GetAchievementData(row->idAchi);
        row->percentDone = PercentDone(*row, record);
        // The last one in the table that has not been announced for this step wins.
        if (IsClaimable(*row, record) && record.RecomentState <= record.Step) idRecoment = row->idAchi;
        // The list shares its row objects with the table, so percentDone is written to the table's
        // own rows.
        ListAchievement.push_back(row);
    }
    // A stable sort keeps table order among equal rows, which matters because many counters share
    // the value 0 or 1.
    std::stable_sort(ListAchievement.begin(), ListAchievement.end(),
                     [](const auto& a, const auto& b) { return a->percentDone > b->percentDone; });
    // Needs the rebuilt list, since it looks there for a claimable row.
    CheckShowIconNoti();
    if (const Ref<MapHudView> hud = MapHudView::Instance()) hud->CheckShowBtnAchievement();
}

void AchievementManager::SetRecomentAchievement(int id, const ModelAchievementData& record) {
    // Storing Step + 1 silences the row until its next step. Announced at step 2 it holds 3, which
    // is above 2; after the claim the step is 3 and the row can be announced again.
    Store().SetRecoment(id, record.Step + 1);
}

void AchievementManager::SetRecomentForList() {
    for (const auto& row : ListAchievement) {
        // Marks the rows as announced but leaves idRecoment as it is until the next ranking.
        if (row->percentDone >= 1) SetRecomentAchievement(row->idAchi, Store().GetAchievementData(row->idAchi));
    }
}

bool AchievementManager::AchievementHasClaim() {
    // Rows with all steps claimed hold -1 and never match, and an empty list gives false.
    return std::any_of(ListAchievement.begin(), ListAchievement.end(),
                       [](const auto& row) { return row->percentDone >= 1; });
}

void AchievementManager::CheckShowIconNoti() {
    const Ref<MapHudView> hud = MapHudView::Instance();
    if (!hud) return;
    if (AchievementHasClaim()) {
        hud->ShowNoteIconAchi();
    } else {
        hud->HideNoteIconAchi();
    }
}

// Adds up one step for each claimable row, even when its score already covers several, and looks
// only at the first item of that step's reward.
int AchievementManager::GetAllGemCanClaim() {
    int gems = 0;
    for (const auto& row : ListAchievement) {
        if (row->percentDone < 1) continue;
        const int step = Store().GetAchievementData(row->idAchi).Step;
        // The rewards are a separate list from the goals, so the step is checked against their own
        // count.
        if (step < 0 || step >= Count(row->rewards) || row->rewards[step].config.empty()) continue;
        const GameRewardItem& first = row->rewards[step].config.front();
        if (first.type == REWARD_TYPE::GEM) gems += first.quantity;
    }
    return gems;
}

void AchievementManager::CheckToShowPopupAchievement() {
    // The daily tab also opens when neither side has anything to claim.
    const bool achievementFirst = !DailyTaskManager::DailyTaskHasClaim() && AchievementHasClaim();
    AchievementSupport::TabOpen = achievementFirst ? TabAchievementOpen::TabAchievement : TabAchievementOpen::TabDaily;
}
