/*
 * Checks that the configuration tables named here are loaded once the game fixture is up, and that
 * none of them had to fall back. The two checks complement each other: the flag tells of a
 * fallback, while the search for a null pointer tells of a table that is missing altogether.
 */
#include "data/config/game_config_manager.h"
#include "harness/game_test.h"

using AllTables = GameTest;

// The suite uses the game fixture under another name and stages no downloads of its own, so it
// reads the tables as the fixture leaves them.
TEST_F(AllTables, LoadFromThePackedFilesWithoutFallingBack) {
    const GameConfigManager& config = *GameConfigManager::Instance();
    // The flag is raised when a downloaded table cannot be read and the shipped copy is used
    // instead. A table loaded that way is not null, so the search below would not notice it.
    EXPECT_FALSE(GameConfigManager::MarkDirty);

    // The tables have different types, and shared_ptr<void> lets them share one vector; a null
    // pointer stays null when converted. The list is kept by hand, so a table that is not added
    // here is not checked.
    const std::vector<std::shared_ptr<void>> tables = {config.tableMap,
                                                       config.tableBundleGameplay,
                                                       config.tableAudio,
                                                       config.tableBundleUI,
                                                       config.tableLollipop,
                                                       config.tableStore,
                                                       config.tableDailyBonus,
                                                       config.tableHappiness,
                                                       config.tableStarterPack,
                                                       config.tableBooster,
                                                       config.tableBundle,
                                                       config.tableStoreCommon,
                                                       config.tableIAP,
                                                       config.tableSocialAvatar,
                                                       config.tableAchievement,
                                                       config.tableTutorialMap,
                                                       config.tableUserAvatar,
                                                       config.tableSocial,
                                                       config.tableGlobal,
                                                       config.tableTrophy,
                                                       config.tableLucky,
                                                       config.tableWhatNew,
                                                       config.tableLanguage,
                                                       config.tableCoinPack,
                                                       config.tableSocialSticker,
                                                       config.tableRecommendBoost,
                                                       config.tableSpecialOffer,
                                                       config.tableDailyQuest,
                                                       config.tableStarterPackSuper,
                                                       config.tableStarterPackMega,
                                                       config.tablePiggyBank,
                                                       config.tableStarterPackFailure,
                                                       config.tableFailurePack,
                                                       config.tableStarterPackAB,
                                                       config.talbeMiniGame,
                                                       config.tableSpecialEvent,
                                                       config.tableCollectEvent,
                                                       config.tableStarterPackV2,
                                                       config.tableStarGift,
                                                       config.tableFakeIAP,
                                                       config.tableGemSpecialOffer,
                                                       config.tableFlavorPack,
                                                       config.tableSpecialOfferV2,
                                                       config.tableDynamicOffer};
    // The value -1 means that no entry is null. On failure the printed index points into the list
    // above, counted from zero: 0 is tableMap and 2 is tableAudio.
    EXPECT_EQ(IndexOf(tables, nullptr), -1);
}
