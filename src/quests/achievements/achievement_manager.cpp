/*
 * Turns game events into stored achievement scores. Running counts go through AddScore, while
 * totals such as all stars or fully upgraded kitchens are recounted and written with SetScore. The
 * handlers for a level's play and end return early during a special event or world-tour level; the
 * booster, ad, purchase and upgrade handlers have no such check. Served dishes and level results
 * also feed the shared tournament score, and served dishes feed the guild and daily quests. A
 * claim advances the step first, and achievements that count runs then adjust their score by the
 * step just claimed.
 */
#include "quests/achievements/achievement_manager.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/currency/boost_type.h"
#include "data/currency/data_currency.h"
#include "data/records/data_achievement.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "events/special/special_event_manager.h"
#include "events/tournament/event_ct_api_manager.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "kitchen/upgrades/restaurant_upgrade_manager.h"
#include "level/play/gameplay_manager.h"
#include "progression/rules/api_item_map_support.h"
#include "quests/achievements/achievement_support.h"
#include "quests/achievements/table_achievement.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "social/guild_quest/guild_quest_manager.h"
#include "social/guild_quest/guild_quest_tracking.h"
#include "ui/analytics/game_analytic_manager.h"
#include "world_tour/tour/world_tour_manager.h"

namespace {

// The achievements whose ids say what they count.
enum FixedId {
    kTeflonUsed = 1,
    kMoneyMakerUsed = 2,
    kFlashFryUsed = 3,
    kLollipopUsed = 4,
    kHappyHourUsed = 5,
    kGroceriesUsed = 6,
    kToppings = 7,
    kNoBurntWins = 8,
    kCustomerWins = 9,
    // The ids 10, 11 and 17 are declared again in achievement_manager_days.cpp, so a change here
    // must be made there too.
    kWinStreak = 10,
    kWinsInADay = 11,
    kTotalStars = 12,
    kCoinsEarned = 13,
    kAdsWatched = 14,
    kUpgradeCoins = 15,
    kFullKitchens = 16,
    kHappyDays = 17,
    kPurchases = 18,
};

// The restaurant whose menu has drinks of its own.
constexpr int kOwnDrinksRestaurant = 15;

DataAchievement& Store() {
    return AchievementSupport::Store();
}

// Boosters without an achievement of their own give nullopt, and the caller then adds no score.
std::optional<int> BoosterAchievement(BOOST_TYPE type) {
    switch (type) {
        case BOOST_TYPE::MONEY_MAKER:
            return kMoneyMakerUsed;
        case BOOST_TYPE::TEFLON:
            return kTeflonUsed;
        case BOOST_TYPE::FLASH_FRY:
            return kFlashFryUsed;
        case BOOST_TYPE::LOLLIPOP:
            return kLollipopUsed;
        case BOOST_TYPE::HAPPY_HOUR:
            return kHappyHourUsed;
        case BOOST_TYPE::GROCERIES:
            return kGroceriesUsed;
        default:
            return std::nullopt;
    }
}

// An item that was not served has no entry in the map and counts as 0.
int ServedCount(const OrderedMap<std::string, Gameplay::ServeItemInfo>& served, const std::string& name) {
    const Gameplay::ServeItemInfo* info = served.Find(name);
    return info ? info->servedCount : 0;
}

}  // namespace

bool AchievementManager::IsPlaySpecialEvent() {
    return EventSP::SpecialEventManager::IsPlaySpecialEvent() || WorldTourManager::isPlaying;
}

// --- The end of a level ---

void AchievementManager::LevelWinEvent(int, int, int, int coinEarn, int numCus) {
    if (IsPlaySpecialEvent()) return;
    EventCT::APIManager::ResetLastScore();
    const auto levelData = Gameplay::GameplayDataManager::Instance();
    const auto* row = levelData ? levelData->GetCurrentGamePlayDataRow() : nullptr;
    // Without level data or a current row this is 0, and CountTypeLevel judges the win by that
    // value.
    const int isFinish = row ? row->isFinish : 0;
    CountCoinEarn(coinEarn);
    CountTotalStarAllRes();
    // Must come before CountStarToday. It stamps the start of the day's count if none is stored
    // and restarts a count from an earlier day that fell short of its step; CountStarToday then
    // reads that stamp when it decides whether a further win today counts.
    CheckSetTimeEarnStarSingleDay(false);
    CountStarToday();
    CountTypeLevel(isFinish);
    CountWinLevelArrow();
    FillTournamentScore(coinEarn, numCus);
}

void AchievementManager::LevelLoseEvent(int, int, int) {
    if (IsPlaySpecialEvent()) return;
    ResetLevelWinArrow();
    // The id -1 checks both the wins in a day and the happy days, so a loss also clears counts
    // that have run out of time.
    CheckResetDateTimeAchievement(-1, false);
}

void AchievementManager::BackMapEvent(int idRestaurant, int level) {
    // The 0 fills the isFinish parameter, which LevelLoseEvent does not read.
    LevelLoseEvent(idRestaurant, level, 0);
}

void AchievementManager::CountAddTopping(int, int count) {
    if (IsPlaySpecialEvent()) return;
    Store().AddScore(kToppings, count);
}

void AchievementManager::CountServeDishes(int idRestaurant, int,
                                          const OrderedMap<std::string, Gameplay::ServeItemInfo>& served) {
    if (IsPlaySpecialEvent()) return;
    const TableGlobal& global = *GameConfigManager::Instance()->tableGlobal;
    const int current = Gameplay::GameplayManager::CurrentRestaurant;
    // The drink list follows the restaurant being played, while the dish rows further down are
    // matched against the idRestaurant argument.
    const std::vector<std::string>& drinkNames =
        current == kOwnDrinksRestaurant ? global.listDrinkTurkish : global.listDrink;
    int drinks = 0;
    for (const std::string& name : drinkNames) drinks += ServedCount(served, name);
    int dishes = 0;
    // Whatever is not in the drink list is a dish. If 3 of a listed drink and 4 burgers were
    // served, drinks is 3 and dishes is 4, and the daily quest for served dishes gets 7.
    for (const auto& [name, info] : served) {
        if (!Contains(drinkNames, name)) dishes += info.servedCount;
    }

    if (EventCT::APIManager::IsUnLockAndHasEvent()) {
        // The score fields are filled before SendScore, which takes no arguments and so has only
        // shared state to work from.
        EventCT::APIManager::scoreDetail.numDrink = drinks;
        EventCT::APIManager::scoreDetail.numDish = dishes;
        EventCT::APIManager::lastRestPlay = current;
        EventCT::APIManager::SendScore();
    }
    if (GuildQuestManager::IsUnLockAndHasEvent()) {
        GuildQuestManager::guildQuestScore.drinkServed = drinks;
        GuildQuestManager::SendScore(GuildQuestType::Drink_Served);
        GuildQuestTracking::TrackDishServed(dishes);
    }
    DailyQuestManager::TrackServeDishes(drinks + dishes);
    DailyQuestManager::TrackServeDrink(drinks);

    // Each dish achievement of the restaurant counts its own dishes only.
    for (const auto& row : GameConfigManager::Instance()->tableAchievement->datas) {
        if (row->typeAchi != AchievementType::Food_Count || row->idRestaurant != idRestaurant) continue;
        int sum = 0;
        // Sums the row's trigger names, so triggers served 2 and 5 times add 7 in one call. A dish
        // named by two rows counts for both.
        for (const std::string& name : row->triggers) sum += ServedCount(served, name);
        Store().AddScore(row->idAchi, sum);
    }
}

void AchievementManager::CountCoinEarn(int coins) {
    Store().AddScore(kCoinsEarned, coins);
}

void AchievementManager::CountTotalStarAllRes() {
    // Overwrites the score with the current total, so a repeated call does not count stars twice.
    Store().SetScore(kTotalStars, DataManager::GetDataCurrency()->TotalStars());
}

void AchievementManager::CountTypeLevel(int isFinish) {
    // The two checks are independent: an isFinish value that satisfies both adds a win to each
    // achievement.
    if (GameUtils::IsLevelNoBurnt(isFinish)) Store().AddScore(kNoBurntWins, 1);
    if (GameUtils::IsLevelCustomer(isFinish)) Store().AddScore(kCustomerWins, 1);
}

void AchievementManager::FillTournamentScore(int coinEarn, int numCus) {
    using Gameplay::GameplayManager;
    // Fills the shared scoreDetail without sending it; the drink and dish counts are written in
    // CountServeDishes.
    EventCT::ScoreDetail& score = EventCT::APIManager::scoreDetail;
    score.numCus = numCus;
    score.numStar = 1;
    score.numCoin = coinEarn;
    score.numTip = GameplayManager::CoinByTips;
    score.numCombo = GameplayManager::CoinByCombo;
    score.numComboMax = GameplayManager::ComboMaxNumber;
    // The three numLv fields set from counters are flags for this level: 0 customers lost gives 1,
    // and 2 lost gives 0.
    score.numLvNoCusLeave = GameplayManager::CusLeavedCount == 0 ? 1 : 0;
    score.numLvNoBurn = GameplayManager::BurntCount == 0 ? 1 : 0;
    score.numLvNoTrash = GameplayManager::TrashedCount == 0 ? 1 : 0;
    score.numLike = GameplayManager::OrderCompleted50PercentBarCount;
}

// --- The rest of the game ---

void AchievementManager::CountUseBoost(BOOST_TYPE type) {
    // Only boosters with an achievement add score, but analytics gets every use.
    if (const std::optional<int> id = BoosterAchievement(type)) Store().AddScore(*id, 1);
    GameAnalyticManager::CountUseBoostGamePlay(type);
}

void AchievementManager::PurcharseEvent() {
    Store().AddScore(kPurchases, 1);
}

void AchievementManager::WatchAdsEvent() {
    Store().AddScore(kAdsWatched, 1);
}

void AchievementManager::UpgradeEvent(int, int coinSpent) {
    Store().AddScore(kUpgradeCoins, coinSpent);
    // An upgrade may have completed a kitchen, so the full ones are recounted each time.
    CountFinishUpgrade();
}

void AchievementManager::CountFinishUpgrade() {
    const auto& restaurants = APIItemMapSupport::ListItemMap;
    const int full = static_cast<int>(std::count_if(restaurants.begin(), restaurants.end(), [](const auto& restaurant) {
        return GameUtils::IsFullUpgrade(restaurant.id_map);
    }));
    // Stores the recounted number instead of adding to it: with 2 kitchens full the score is 2
    // however often this runs.
    Store().SetScore(kFullKitchens, full);
}

void AchievementManager::CountFinishAllHappiness() {
    Store().AddScore(kHappyDays, 1);
    // CheckSetTimeHappiness measures the gap from this stamp and clears an unfinished streak once
    // more than two days have passed.
    Store().SetString(AchievementSupport::time_happiness, AchievementSupport::TimeText(DateTime::Now()));
}

namespace {

// Returns the first match in table order, so a second row of the same kind for that restaurant is
// not reached. The callers skip their count on null.
std::shared_ptr<AchievementModel> FirstRowOf(int restId, AchievementType kind) {
    for (const auto& row : GameConfigManager::Instance()->tableAchievement->datas) {
        if (row->typeAchi == kind && row->idRestaurant == restId) return row;
    }
    Log::Error(Format("can not find modelItem with id {}", restId));
    return nullptr;
}

}  // namespace

void AchievementManager::CountStarByRestaurant(int restId) {
    if (const auto row = FirstRowOf(restId, AchievementType::Star_Count)) Store().AddScore(row->idAchi, 1);
}

// Counts the stages that all levels of the restaurant have reached. With three levels at stages 2,
// 2 and 1, stage 1 is complete and stage 2 is not, so the score is 1.
void AchievementManager::CountFullStarByStage(int restId) {
    const auto row = FirstRowOf(restId, AchievementType::Star_Finish_Stage);
    if (!row) return;
    const int levels = APIItemMapSupport::GetMaxLevelRestaurant(restId);
    int stages = 0;
    for (int stage = 1; stage <= APIItemMapSupport::GetMaxStageRestaurant(restId); ++stage) {
        bool everyLevel = true;
        for (int level = 1; level <= levels && everyLevel; ++level) {
            // The loop condition stops at the first level that falls short, since one is enough to
            // rule the stage out.
            everyLevel = DataManager::GetLevelStage(restId, level) >= stage;
        }
        if (everyLevel) ++stages;
    }
    Store().SetScore(row->idAchi, stages);
}

// --- Claims ---

void AchievementManager::ClaimAchievementEvent(int id) {
    // The step must advance before the calls below, because they find the claimed target at Step -
    // 1.
    Store().AddStep(id);
    CheckResetDateTimeAchievement(id, true);
    // A run gives up the claimed target and keeps the rest: a win streak of 7 claimed against a
    // goal of 5 continues from 2. Ids not handled here or in the day check keep their full score.
    if (id == kHappyDays) ClickClaimHappiness();
    if (id == kWinStreak) ClickClaimWinlevelArrow();
}

void AchievementManager::ForceSetAchievementStar(int restId) {
    // Walks the ranked list, so before the first ranking there are no rows to reset and only the
    // star total is refreshed.
    for (const auto& row : ListAchievement) {
        const bool byStars =
            row->typeAchi == AchievementType::Star_Count || row->typeAchi == AchievementType::Star_Finish_Stage;
        if (!byStars || row->idRestaurant != restId) continue;
        // Only the claimed steps and the announcement mark are reset, because GetScoreItem reads
        // the progress of these rows from the restaurant and not from the stored score.
        Store().SetStep(row->idAchi, 0);
        Store().SetRecoment(row->idAchi, 0);
    }
    CountTotalStarAllRes();
}
