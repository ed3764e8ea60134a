// Switched-off bodies of the features in this folder that are not built yet.

#include "quests/achievements/achievement_manager.h"
#include "quests/achievements/scroll_achievement.h"
#include "quests/daily_quests/daily_quest_alert.h"
#include "quests/daily_quests/daily_quest_button.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "quests/daily_quests/daily_quest_segment.h"
#include "quests/daily_quests/daily_quest_utils.h"
#include "quests/daily_tasks/daily_task_manager.h"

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
int AchievementManager::GetAllGemCanClaim() {
    return 0;
}

COMPONENT_FIELDS(DailyQuestManager);
void DailyQuestManager::TrackUpgradeFull(int) {}
void DailyQuestManager::TrackUpgrade(int, int, int) {}
bool DailyQuestManager::IsUnLock() {
    return false;
}
const DailyQuestData* DailyQuestManager::GetUnClaimTask() {
    return nullptr;
}
void DailyQuestManager::ResetInit() {}
void DailyQuestManager::OnGameWinEvent() {}
void DailyQuestManager::OnGameLoseEvent() {}
void DailyQuestManager::TrackAddTopping(int) {}
void DailyQuestManager::TrackAddToppingInRest(int, int) {}
void DailyQuestManager::TrackServeCustomer(int) {}
void DailyQuestManager::TrackServeCustomersInRest(int, int) {}
void DailyQuestManager::TrackEarnCoins(int) {}
void DailyQuestManager::TrackEarnCoinInRest(int, int) {}
void DailyQuestManager::TrackEarnStars() {}
void DailyQuestManager::TrackUseBooster() {}
void DailyQuestManager::TrackEarnStarsInRest(int) {}
void DailyQuestManager::TrackReachXStarLevel(int, int, int) {}
void DailyQuestManager::TrackReachXStarLevelNew(int, int, int) {}
void DailyQuestManager::TrackCollectKeys() {}
void DailyQuestManager::TrackGetKeyForXLevel(int, int) {}
void DailyQuestManager::TrackMakeCombo5(int) {}
void DailyQuestManager::TrackUseBoosterType(BOOST_TYPE) {}
void DailyQuestManager::TrackPurchaseBoosterPack() {}
void DailyQuestManager::TrackSpendGem(int) {}
void DailyQuestManager::TrackWatchAd() {}
void DailyQuestManager::TrackByAction(DailyQuestAction) {}
void DailyQuestManager::TrackConnectFacebook() {}
void DailyQuestManager::TrackRequestHeart() {}
void DailyQuestManager::TrackRequestCoin() {}
void DailyQuestManager::TrackSendHeart() {}
void DailyQuestManager::TrackSendCoin() {}

bool AchievementManager::IsShowAlertPopup() {
    return false;
}
int AchievementManager::GetScoreItem(const AchievementModel&, const ModelAchievementData&) {
    return 0;
}
void DailyQuestManager::DoInit() {}

COMPONENT_FIELDS(DailyQuestButton);
void DailyQuestButton::SetText(const std::string&) {}
void DailyQuestButton::UpdateRedDot() {}

COMPONENT_FIELDS(DailyQuestAlert);
void DailyQuestAlert::Init(const std::string&, int) {}

void DailyQuestUtils::CheckUnClaimItems() {}
bool DailyQuestUtils::HasUnClaimItem() {
    return false;
}
void DailyQuestUtils::GetUnClaimData(std::string&, int&) {}
TimeSpan DailyQuestSegment::GetTimeSegmentLeft() {
    return {};
}
bool DailyTaskManager::IsShowAlertPopup() {
    return false;
}

COMPONENT_FIELDS(ScrollAchievement);
Ref<ScrollAchievement> ScrollAchievement::Instance() {
    return nullptr;
}
void ScrollAchievement::ClickClaimItemTut() {}
