/*
 * Takes the config manager through login, data choice, logout and a direct Init, and tells from
 * the table pointers whether it loaded again. A reload makes new table objects, so a pointer
 * copied beforehand differs afterwards, while an unchanged one means the table was left alone.
 */
#include "data/config/game_config_manager.h"

#include "data/config/table_global.h"
#include "data/currency/data_currency.h"
#include "data/save/data_manager.h"
#include "events/spin_wheel/table_spin_wheel.h"
#include "foundation/events/event_manager.h"
#include "harness/game_test.h"
#include "server/login/api_login_result.h"

using Config = GameTest;

TEST_F(Config, ALoginThatAsksForAChoiceReloadsOnlyAfterIt) {
    const GameConfigManager& config = *GameConfigManager::Instance();
    const auto before = config.tableGlobal;
    DataManager::GetDataCurrency()->SetString("start_version", "1.4.2");
    auto login = std::make_shared<APILoginResult>();
    login->status = "0";
    login->showChoicePopup = 1;
    // The popup flag holds the reload back: this event leaves the tables and the not-ready state
    // as they were until the choice event arrives.
    EventManager::RaiseAfterLoginEvent(login, false);
    EXPECT_EQ(config.tableGlobal, before);
    EXPECT_FALSE(config.IsReadConfigOk());

    EventManager::RaiseAfterChooseDataEvent2(true);
    EXPECT_NE(config.tableGlobal, before);
    EXPECT_TRUE(config.IsReadConfigOk());
    EXPECT_FALSE(GameConfigManager::MarkDirty);
}

TEST_F(Config, OnceMarkedDirtyTheBuiltInTablesAreUsed) {
    GameConfigManager::MarkDirty = true;
    // Emptied first, so the pointer found after Init must have been set by it.
    GameConfigManager::Instance()->tableGlobal = nullptr;
    GameConfigManager::Instance()->Init();
    EXPECT_TRUE(WasLogged("fallback all config to inbuild"));
    EXPECT_TRUE(GameConfigManager::Instance()->tableGlobal);
}

// The wheel's table is not one of the loaded block: a reload and a fallback to the built-in copies replace the block's
// tables and leave the wheel's as it was.
TEST_F(Config, TheWheelsTableStaysOutsideTheLoadedBlock) {
    GameConfigManager& config = *GameConfigManager::Instance();
    const auto wheel = config.tableSpinWheel;
    ASSERT_TRUE(wheel && !wheel->configs.empty());
    const auto global = config.tableGlobal;
    EventManager::RaiseLogoutEvent();
    EXPECT_NE(config.tableGlobal, global);
    EXPECT_EQ(config.tableSpinWheel, wheel);
    GameConfigManager::MarkDirty = true;
    config.Init();
    EXPECT_EQ(config.tableSpinWheel, wheel);
}

TEST(TableGlobal, TakesServiceKeysFromTheSettingsAndANullGateAsAbsent) {
    // Set before the parse, whose text lacks this key, so the value has to come from the settings.
    Settings::Set("iron_source_android_app", "mine");
    const auto table = ParseJson<TableGlobal>(R"({"socialCfg": null})");
    EXPECT_EQ(table.iron_source_android_app, "mine");
    EXPECT_FALSE(table.socialCfg);
    // A key left out keeps its default object, whereas the explicit null above leaves none.
    EXPECT_EQ(table.unlockDailyQuest->RestID, 5);
}
