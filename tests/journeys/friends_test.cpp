#include "data/currency/data_currency.h"
#include "data/hearts/heart_controller.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "data/save/data_restaurant.h"
#include "devserver/server.h"
#include "devserver/store/store.h"
#include "engine/io/files.h"
#include "engine/net/http.h"
#include "harness/drive_launch.h"
#include "harness/engine_test.h"
#include "harness/prepared_save.h"
#include "platform/desktop/simulated_account.h"
#include "ui/analytics/apps_flyer_manager.h"

// Two players on one development server, each on a data folder of their own, signed in with the simulated social
// network: each finds the other among the friends, one asks for a life, the other sends it, and the first takes it.
namespace {

const std::string kScripts = "tests/journeys/friends/online";

class FriendsJourney : public ::testing::Test {
protected:
    // A save past the lessons, with teams open and four hearts, made in a process of its own as a launch would.
    // `invitedBy` is the code of the link that the game was installed from, as the attribution reports it.
    static void PrepareSave(const std::string& folder, const std::string& invitedBy = {}) {
        PrepareSaveOnMap(folder, [&invitedBy] {
            for (const int restaurant : {1, 4}) DataManager::GetDataRes(restaurant)->SetUnlockState(1);
            DataManager::SetRestaurantLevels(1, 20);
            DataManager::SetRestaurantLevels(4, 10);
            DataManager::GetDataCurrency()->SetTotalStars(60);
            // A heart short, with its refill under way as a lost level leaves it.
            HeartController::SubHeart();
            if (!invitedBy.empty()) AppsFlyerManager::Instance()->CheckInvitedByRefCode(Json{{"ref_code", invitedBy}});
        });
    }

    std::string Launch(const std::string& folder, const std::string& script) {
        return LaunchDrive("--server " + server.Url(), folder, SourcePath(Files::Join(kScripts, script)));
    }

    // What the run printed for `pref cr_i`: a value of the currencies it stores.
    static int Stored(const std::string& folder, const std::string& script, const std::string& key) {
        const std::string log = Files::Read(folder + "-" + Files::FileNameWithoutExtension(script) + ".log");
        const std::string member = "\"" + key + "\":";
        const std::size_t at = log.rfind(member);
        if (at == std::string::npos) return -1;
        return std::atoi(log.c_str() + at + member.size());
    }

    const std::string ann = Files::Join(TestFolder(), "ann");
    const std::string bob = Files::Join(TestFolder(), "bob");
    devserver::Server server{{.dataFolder = Files::Join(TestFolder(), "server")}};
};

}  // namespace

TEST_F(FriendsJourney, TwoFriendsTradeALife) {
    PrepareSave(ann);
    PrepareSave(bob);
    // A sign-in reads the friends who signed in before it: Bob played on a phone of his before.
    const HttpRequest before = HttpRequest::Post(server.Url("/apix/user_login_by_cloud_username"),
                                                 Format("device_id=bob-phone&login_type=1&fullname=Bob&username={}",
                                                        platform::SimulatedAccount::Named("social", "Bob").id),
                                                 "application/x-www-form-urlencoded");
    before.Send();
    ASSERT_TRUE(RunUntil([&] { return before.IsDone(); }));
    ASSERT_EQ(Launch(ann, "ann_signs_in.drive"), "");
    ASSERT_EQ(Launch(bob, "bob_signs_in.drive"), "");
    ASSERT_EQ(Launch(ann, "ann_asks.drive"), "");
    ASSERT_EQ(Launch(bob, "bob_sends.drive"), "");
    ASSERT_EQ(Launch(ann, "ann_accepts.drive"), "");
    EXPECT_EQ(Stored(ann, "ann_accepts.drive", "ht"), 5);
}

TEST_F(FriendsJourney, AFriendWhoCameByTheLinkPaysTheInviterOnce) {
    PrepareSave(ann);
    ASSERT_EQ(Launch(ann, "ann_signs_in.drive"), "");
    std::string code;
    {
        devserver::Store store(Files::Join(TestFolder(), "server/server.db"));
        code =
            store.accounts.FindBySocialId("1:" + platform::SimulatedAccount::Named("social", "Ann").id)->referralCode;
    }
    const int before = Stored(ann, "ann_signs_in.drive", "pg");
    const std::string cid = Files::Join(TestFolder(), "cid");
    PrepareSave(cid, code);
    ASSERT_EQ(Launch(cid, "cid_signs_in.drive"), "");
    ASSERT_EQ(Launch(ann, "ann_collects_invite.drive"), "");
    EXPECT_EQ(Stored(ann, "ann_collects_invite.drive", "pg"), before + 10);
    ASSERT_EQ(Launch(ann, "ann_after_invite.drive"), "");
    EXPECT_EQ(Stored(ann, "ann_after_invite.drive", "pg"), before + 10);
}
