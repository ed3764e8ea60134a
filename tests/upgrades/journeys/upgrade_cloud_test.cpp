#include "data/records/data_upgrade.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "server/login/api_server_manager.h"
#include "server/online_test.h"
#include "server/sync/data_sync_utils.h"

namespace {

// The kitchen's levels, and a delivery still on its way, travel with the cloud save.
class UpgradeCloud : public OnlineTest {
protected:
    static DataUpgrade& Store() { return *DataManager::GetDataRes(1)->dataUpgrade; }
};

TEST_F(UpgradeCloud, TheKitchensLevelsAndADeliveryOnItsWayArriveOnAnotherDevice) {
    LogIn();
    SignIn("Margot");
    const std::string due = "2030/01/02 10:20:30";
    Store().SetData({.id = 2, .lvl = 3, .eff = 1});
    Store().SetData({.id = 7, .lvl = 2, .eff = 1, .timedv = due});
    RunFor(8);

    // What a second phone signing in to the same account is handed.
    const Json snapshot = Json::Parse(OtherDevice("Margot").login["all_data"].AsString());
    ASSERT_TRUE(snapshot.Has("upgr_res1"));
    DataUpgrade other;
    other.LoadUpgradeDictData(DataSyncUtils::GetUpgradeNewDataJson(snapshot["upgr_res1"].AsString()).value_or(""));
    EXPECT_EQ(other.GetUpgradeData(2).lvl, 3);
    EXPECT_EQ(other.GetUpgradeData(7).lvl, 2);
    EXPECT_EQ(other.GetUpgradeData(7).timedv, due);
    EXPECT_EQ(other.GetUpgradeData(7).claimdv, 0);

    // This device forgets them at a logout, and has them back when it signs in again.
    APIServerManager::Instance()->DoLogOut();
    RunFor(8);
    EXPECT_EQ(Store().GetUpgradeData(2).lvl, 1);
    SignIn("Margot");
    EXPECT_EQ(Store().GetUpgradeData(2).lvl, 3);
    EXPECT_EQ(Store().GetUpgradeData(7).timedv, due);
}

}  // namespace
