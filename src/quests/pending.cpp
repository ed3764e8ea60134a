// Switched-off bodies of the features in this folder that are not built yet.

#include "quests/achievements/achievement_manager.h"
#include "quests/achievements/scroll_achievement.h"
#include "quests/daily_tasks/daily_task_manager.h"

// Gives the achievement features bodies that have no effect, so game code can report its events
// and ask its questions as usual. The event methods ignore their arguments and store nothing,
// while the queries return a fixed neutral answer.
void AchievementManager::UpgradeEvent(int, int) {}
void AchievementManager::LevelWinEvent(int, int, int, int, int) {}
void AchievementManager::CountUseBoost(BOOST_TYPE) {}
void AchievementManager::LevelLoseEvent(int, int, int) {}
void AchievementManager::BackMapEvent(int, int) {}
void AchievementManager::CountAddTopping(int, int) {}
void AchievementManager::CountServeDishes(int, int, const OrderedMap<std::string, Gameplay::ServeItemInfo>&) {}
void AchievementManager::CheckResetDateTimeAchievement(int, bool) {}
void AchievementManager::ResetScoreCurrentDay() {}
void AchievementManager::ForceSetAchievementStar(int) {}
void AchievementManager::SortListAchievement() {}
// Zero tells the caller that no gems are waiting.
int AchievementManager::GetAllGemCanClaim() {
    return 0;
}

bool AchievementManager::IsShowAlertPopup() {
    return false;
}
int AchievementManager::GetScoreItem(const AchievementModel&, const ModelAchievementData&) {
    return 0;
}

bool DailyTaskManager::IsShowAlertPopup() {
    return false;
}

COMPONENT_FIELDS(ScrollAchievement);
// There is no achievement list to reach, so a caller has to test the result before using it.
Ref<ScrollAchievement> ScrollAchievement::Instance() {
    return nullptr;
}
void ScrollAchievement::ClickClaimItemTut() {}
