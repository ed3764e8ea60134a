#pragma once

#include "data/currency/boost_type.h"
#include "data/currency/currency_change_type.h"
#include "data/rewards/reward_type.h"
#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "ui/analytics/analytic_datas.h"

class DataRestaurant;
struct BoosterItemCfg;
struct GameRewardItem;
struct GameRewards;
struct LevelConfigure;
struct ResData;

// The game-wide rules. Each group below has its bodies in a file of its own; a group that runs features lives on the
// floor that owns it (app/rules/, progression/rules/), so that data/ includes none of them.
class GameUtils {
public:
    // What the `resId` of a coin reward may say in place of an id.
    static constexpr int kNewestRestaurant = -1;
    static constexpr int kPlayedRestaurant = -2;

    // The end of a level: progress, hearts, and the report to every feature that counts wins and losses, in
    // app/rules/game_utils_level_end.cpp. The notes of a loss that the table asks for read only the save, and stand
    // on this floor.
    // `isLastKeyCollected` tells whether this win completed the keys to the next restaurant.
    static void OnGameWin(int resId, int levelId, int levelStage, int coinEarn, int numCus, bool& isLastKeyCollected);
    static void OnGameLose(int resId, int levelId, int levelStage);
    static void CheckSetKeyGameLose(int restId, int level);
    static DataRestaurant* GetDataRest(int restId);

    // Granting. Only the first two skip empty items, and with `updateImmediately` refresh every currency display.
    static void SaveGameRewards(const GameRewards& rewards, bool updateImmediately, AnalyticDatas analyticDatas,
                                CURRENCY_CHANGE_TYPE currencyChangeType = CURRENCY_CHANGE_TYPE::EARNED);
    static void SaveListGameRewardItem(const std::vector<GameRewardItem>& items, bool updateImmediately,
                                       AnalyticDatas analyticDatas,
                                       CURRENCY_CHANGE_TYPE currencyChangeType = CURRENCY_CHANGE_TYPE::EARNED);
    static void SaveGameRewardItem(const GameRewardItem& item, bool updateImmediately, AnalyticDatas analyticDatas,
                                   CURRENCY_CHANGE_TYPE currencyChangeType = CURRENCY_CHANGE_TYPE::EARNED);
    // A fresh map for a caller to fill; neither argument is read.
    static AnalyticDatas GetAnalyticDatas(const GameRewardItem&, std::string_view) { return {}; }
    static const GameRewardItem* FindGameRewardItem(const std::vector<GameRewardItem>& items, REWARD_TYPE type);
    // At most one item; the weights are percentages.
    static GameRewards RandomByWeight(const GameRewards& rewards);
    static REWARD_TYPE ConvertBoostTypeToRewardType(BOOST_TYPE type);

    // Coins. The restaurant -1 is the newest one.
    static void AddCoinToResId(int quantity, AnalyticDatas analyticDatas, bool updateImmediately);
    static void AddResCoins(int resId, int delta, AnalyticDatas analyticDatas, bool raiseEvent);
    static void MinusCoinRes(int resId, int delta, AnalyticDatas analyticDatas, bool raiseEvent);
    static bool IsEnoughCoins(int resId, int quantity);

    // Forced data: a mail from support overwrites the save, so quantities are set and not added. In
    // app/rules/game_utils_forced_data.cpp, but for the count of stars and the reload, which read only the save.
    static void SaveForceData(const std::vector<GameRewardItem>& rewards, const std::vector<ResData>& resDatas,
                              AnalyticDatas analyticDatas);
    static void SaveForceGameRewards(const GameRewards& rewards, bool updateImmediately, AnalyticDatas analyticDatas);
    static void SaveForceGameRewardItem(const GameRewardItem& item, bool updateImmediately,
                                        AnalyticDatas analyticDatas);
    static void SaveForceResData(const ResData& data);
    // Adds the keys and stars of a gift.
    static void AddForceResData(const GameRewardItem& item);
    static void CalculateTotalStars();
    static void SaveMapTutorial(int level);
    static void SaveAdsTutorial(int level);
    static void SaveGamePlayTutorial(int resId, int level, int lvlStage);
    static void InitAfterForceData();
    static void ReloadGameData();

    // What a level's finish code asks for: one kind of goal, and any of the constraints.
    static bool IsLevelCoin(int isFinish);
    static bool IsLevelDish(int isFinish);
    static bool IsLevelLike(int isFinish);
    static bool IsLevelCustomer(int isFinish);
    static bool IsLevelTimer(int isFinish);
    static bool IsLevelNoBurnt(int isFinish);
    static bool IsLevelNoTrash(int isFinish);
    static bool IsLevelNoCustomerLeave(int isFinish);
    static bool IsHardLevel(int isFinish);

    // Progress and unlocks.
    static bool IsCompletedLevel(int resId, int levelId);
    static bool IsCompletedLevel(int resId, int levelId, int tier);
    static bool IsReplayLevel(int resId, int levelId);
    static int GetReplayLevelScore();
    static std::string GetLevelFormatForGoldenStar();
    // With sales applied. An empty one before the tables are loaded, and nothing for a booster that they lack.
    static std::optional<BoosterItemCfg> GetBoosterItemCfg(BOOST_TYPE type);
    static bool IsBoostUnlocked(BOOST_TYPE type);
    static bool HasBoosterUnlocked();
    static void GetBoosterUnlockLevel(BOOST_TYPE type, int& resId, int& level, int& stage);
    static bool IsFeatureUnlocked(const LevelConfigure& gate);
    static bool IsFeatureUnlocked(const std::optional<LevelConfigure>& gate);
    static bool IsRestaurantUnLocked(int resId);
    static int GetFirstRestaurantId();

    // The kind of player.
    static bool IsPurchasePlayer();
    static bool IsDisableInterstitial();
    // Keeps its answer in `isNewUserEco`.
    static bool IsNewUserEconomy();
    static inline bool isNewUserEco = false;
    static inline const engine::FreshStart::Keep atLaunch{isNewUserEco};

    // Upgrades. Hidden items count nowhere.
    static bool IsFullUpgrade(int resId);
    // -1 for an unknown item.
    static int GetMaxLevelUpgrade(int resId, int id);
    // The same total, but for a restaurant without upgrades: 0 and 1000.
    static int GetUpgradeableCount(int resId);
    static int UpgradeFullStepCount(int resId);
    static int UpgradeMadeCount(int resId);
    static int UpgradeMadeCountWithOutCheckDeliverTime(int resId);
    // The item that arrives with that level, or -1.
    static int GetUnlockDish(int resId, int levelId);

    // Durations. The format takes %d, %h, %m and %s, doubled for two digits; its largest unit is not wrapped.
    static std::string GetTimeString(std::string_view format, int seconds);
    // "1h 5m 3s"; a part that is zero leaves only its blank.
    static std::string GetTimeString(int numberSeconds);
    // The two largest units: "01h 05m".
    static std::string GetTimeString2(int seconds);
    static std::string GetTimeStringByTimeSpan(TimeSpan span);
    // "01h. 05m."
    static std::string GetTimeStringByTimeSpan2(TimeSpan span);
    // "2d 3h", or "05:07:09" in the last 25 hours.
    static std::string GetTimeStringMapBtn(int seconds);
    static std::string GetTimeStringMapBtn(std::string_view format, int seconds);
    // "3 hours ago", by the device's clock and by the server's.
    static std::string TimeAgo(DateTime time);
    static std::string TimeAgo2(DateTime time);

    // Names in the common atlas; empty for a kind without an icon.
    static std::string GetGameRewardItemSpriteName(const GameRewardItem& item, bool boxEventItem = false);
    static std::string GetGameRewardItemSpriteName2(const GameRewardItem& item);
    static std::string GetSmallItemName(const GameRewardItem& item);
    static std::string GetGameRewardItemSpriteNameGlow(const GameRewardItem& item);
    static std::string GetBoostImg(BOOST_TYPE type);
    // The term of a booster's title.
    static std::string GetBoostLocalKey(REWARD_TYPE type);

    // The running app.
    static bool HasInternet();
    // The address that stands in for this one in an experiment, or the empty text.
    static std::string GetAPIUrlForAB(std::string_view apiUrl);
    static std::string GetCurrentScene();
    static bool InSceneStartGame();
    static bool InSceneMap();
    static bool InSceneDownloadData();
    static bool InSceneGamePlay();
    static float GetScreenRatio();
    static bool IsScreenIpad();
    // Anything but a tablet's shape.
    static bool IsIphoneX();
    static bool IsScreenIpad5_3();
    // A long phone.
    static bool IsScreenIphoneX();
    // Whether the screen has a notch, and its width in pixels.
    static bool IPhoneX();
    static int GetNotchTouch();

    // What the player types.
    static std::string RemoveEmoji(std::string_view text);
    static bool HasSpecialChars(std::string_view text);
};
