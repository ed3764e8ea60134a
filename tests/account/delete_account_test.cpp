#include "account/term_of_us_controller.h"
#include "account/ui_delete_about.h"
#include "account/ui_delete_confirm.h"
#include "account/ui_delete_progress.h"
#include "data/currency/data_currency.h"
#include "data/save/data_manager.h"
#include "devserver/store/store.h"
#include "engine/io/prefs.h"
#include "engine/net/http.h"
#include "engine/net/network.h"
#include "platform/desktop/simulated_account.h"
#include "platform/dialogs.h"
#include "server/login/api_server_manager.h"
#include "server/login/data_login_utils.h"
#include "server/online_test.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"

namespace {

bool IsOpen(const std::string& path) {
    return PopupManager::Instance()->IsActivePopup(path);
}

TEST(DeleteConfirm, TheWordPassesInAnyCaseAndNothingElse) {
    for (const char* text : {"confirm", "CONFIRM", "CoNfIrM"}) EXPECT_TRUE(UIDeleteConfirm::Passes(text)) << text;
    for (const char* text : {"", "confirm ", " confirm", "confirmed", "delete"}) {
        EXPECT_FALSE(UIDeleteConfirm::Passes(text)) << text;
    }
}

class DeleteAccountTest : public OnlineTest {};

// By taps, from the first step that `open` shows: the wait, the word, the deletion of this account on the server and
// of no other, and the new game on a new account.
TEST_F(DeleteAccountTest, TheChainDeletesTheAccountOnTheServerAndStartsANewGame) {
    LogIn();
    const int deleted = DataLoginUtils::SyncUserId();
    ASSERT_NE(deleted, 0);
    const OtherDevice other("someone-else");
    SetGems(77);

    PopupManager::Open(UIConstants::UIDeleteProgress);
    Settle();
    EXPECT_FALSE(Find("btnConfirm").IsActiveInTree());
    RunFor(6);
    EXPECT_FALSE(Find("btnConfirm").IsActiveInTree()) << "the wait ended early";
    RunFor(5.5f);
    Tap("btnConfirm");
    Settle();
    ASSERT_TRUE(IsOpen(UIConstants::UIDeleteConfirm));
    EXPECT_FALSE(Find("btnDelete").IsActiveInTree());
    Tap("input");
    Type("Confirm\n");
    RunFrames(2);
    Tap("btnDelete");
    RunFor(2);
    ASSERT_TRUE(IsOpen(UIConstants::UIDeleteSuccess));
    devserver::Store store(TestFolder() + "/server/server.db");
    EXPECT_FALSE(store.accounts.Find(deleted).has_value());
    EXPECT_TRUE(store.accounts.Find(other.login["user_id"].AsLong()).has_value()) << "another account went too";

    Tap("btnNewGame");
    RunFor(6);
    EXPECT_NE(DataLoginUtils::SyncUserId(), deleted);
    EXPECT_NE(Gems(), 77);
}

// The save and the login go in the frame of the server's yes: a game closed on the last window, before either button,
// holds nothing of the deleted account, and nothing written while the window stays brings it back.
TEST_F(DeleteAccountTest, TheDeviceForgetsTheAccountWithTheServersYes) {
    LogIn();
    SetGems(77);
    Prefs::SetInt(TermOfUsController::Key_Term, 1);
    PopupManager::Open(UIConstants::UIDeleteConfirm);
    Settle();
    Tap("input");
    Type("confirm\n");
    RunFrames(2);
    Tap("btnDelete");
    ASSERT_TRUE(RunUntil([] { return IsOpen(UIConstants::UIDeleteSuccess); }, 3));
    for (const float seconds : {0.f, 5.f}) {
        RunFor(seconds);
        EXPECT_EQ(DataLoginUtils::SyncUserId(), 0) << seconds;
        // The token stays with the device's keys, and opens nothing any more.
        EXPECT_FALSE(devserver::Store(TestFolder() + "/server/server.db")
                         .accounts.Authenticate(DataLoginUtils::Token())
                         .has_value())
            << seconds;
        EXPECT_NE(Gems(), 77) << seconds;
        const std::string stored = Prefs::GetString("cr_i");
        EXPECT_TRUE(stored.empty() || !Json::Parse(stored).Has("pg") || Json::Parse(stored)["pg"].AsInt() != 77)
            << seconds << ": " << stored;
        EXPECT_TRUE(Prefs::HasKey(TermOfUsController::Key_Term)) << "the kept keys went too";
    }
}

// What another device of the account, or a copy of this data folder, does by the deletion windows.
void DeleteElsewhere(const std::string& token) {
    const HttpRequest request =
        HttpRequest::Post("/apix/user_delete_account%20", HttpForm()).Header("Authorization", "Bearer " + token).Send();
    ASSERT_TRUE(RunUntil([&] { return request.IsDone(); }));
    ASSERT_EQ(Json::Parse(request.Body())["status"].AsInt(), 0) << request.Body();
}

// No account on the server holds the save that the device had.
void ExpectNoAccountHolds(int gems) {
    devserver::Store store(TestFolder() + "/server/server.db");
    for (const auto& row : store.database.Run("SELECT id FROM accounts")) {
        const Json save = store.saves.Snapshot(std::stoll(row[0]));
        if (!save.Has("cr_i")) continue;
        EXPECT_NE(Json::Parse(save["cr_i"].AsString())["pg"].AsInt(), gems) << "account " << row[0];
    }
}

// The account is deleted on its other device: the next launch here is told so in the deletion's own window, forgets
// the save as the deleting device does, and brings back no account with it, by the social sign-in or by the device.
TEST_F(DeleteAccountTest, AnAccountDeletedElsewhereIsForgottenAtTheNextLogin) {
    LogIn();
    for (const bool social : {true, false}) {
        SCOPED_TRACE(social ? "signed in" : "by device");
        // The second round plays on the new game that the first one started.
        if (social) {
            SignIn("Dana");
            UIUtils::ClearAllGiftBox();
        }
        const int deleted = DataLoginUtils::SyncUserId();
        ASSERT_NE(deleted, 0);
        SetGems(77);
        RunFor(4);
        ASSERT_EQ(CloudGems(), 77);
        DeleteElsewhere(social ? OtherDevice("Dana").token : DataLoginUtils::Token());

        APIServerManager::Instance()->DoLogin();
        ASSERT_TRUE(RunUntil([] { return IsOpen(UIConstants::UIDeleteSuccess); }, 5));
        EXPECT_EQ(DataLoginUtils::SyncUserId(), 0);
        EXPECT_FALSE(devserver::Store(TestFolder() + "/server/server.db")
                         .accounts.Authenticate(DataLoginUtils::Token())
                         .has_value());
        EXPECT_NE(Gems(), 77);
        RunFor(4);
        ExpectNoAccountHolds(77);
        const std::string socialId = "1:" + platform::SimulatedAccount::Named("social", "Dana").id;
        EXPECT_FALSE(devserver::Store(TestFolder() + "/server/server.db").accounts.FindBySocialId(socialId));

        Tap("btnNewGame");
        RunFor(6);
        EXPECT_NE(DataLoginUtils::SyncUserId(), 0);
        EXPECT_NE(DataLoginUtils::SyncUserId(), deleted);
        EXPECT_NE(Gems(), 77);
    }
}

TEST_F(DeleteAccountTest, OfflineOrRefusedTheConfirmStaysAndNothingIsDeleted) {
    LogIn();
    const int user = DataLoginUtils::SyncUserId();
    PopupManager::Open(UIConstants::UIDeleteConfirm);
    Settle();
    Tap("input");
    Type("confirm\n");
    RunFrames(2);

    Network::SetEnabled(false);
    Tap("btnDelete");
    RunFor(1);
    EXPECT_TRUE(IsOpen(UIConstants::UIDeleteConfirm));
    EXPECT_TRUE(RequestsTo("/apix/user_delete_account ").empty());
    PopupManager::Instance()->ClearAllPopWindows();
    RunFor(0.5f);

    Network::SetEnabled(true);
    Reply("/apix/user_delete_account ", R"({"status":"1","msg":"no"})");
    PopupManager::Open(UIConstants::UIDeleteConfirm);
    Settle();
    Tap("input");
    Type("confirm\n");
    RunFrames(2);
    Tap("btnDelete");
    RunFor(2);
    EXPECT_TRUE(IsOpen(UIConstants::UIDeleteConfirm));
    EXPECT_FALSE(IsOpen(UIConstants::UIDeleteSuccess));
    EXPECT_EQ(DataLoginUtils::SyncUserId(), user);
}

TEST_F(GameTest, TheAboutWindowHidesItsDeleteButton) {
    PopupManager::Open(UIConstants::UIDeleteAbout);
    Settle();
    EXPECT_FALSE(Find("btnDelete").IsActiveInTree());
    EXPECT_NE(TextOf("txtUserId").find("Player ID"), std::string::npos);
}

TEST_F(GameTest, SucceededClosedWithoutAChoiceStillClearsTheSave) {
    DataManager::GetDataCurrency()->SetGems(55);
    Prefs::SetInt(TermOfUsController::Key_Term, 1);
    const Ref<UIPopWindows> window = PopupManager::Open(UIConstants::UIDeleteSuccess);
    Settle();
    Destroy(window->node());
    RunFrames(2);
    EXPECT_FALSE(Prefs::HasKey("pg") && Prefs::GetInt("pg") == 55);
    EXPECT_TRUE(Prefs::HasKey(TermOfUsController::Key_Term)) << "the kept keys went too";
}

// The terms dialog leaves only by accepting; reading the terms asks again.
TEST_F(GameTest, TheTermsAreAskedUntilAccepted) {
    std::vector<platform::DialogAnswer::Button> answers = {platform::DialogAnswer::Button::Negative,
                                                           platform::DialogAnswer::Button::Positive};
    int shown = 0;
    platform::Dialogs::SetPresenter([&](const platform::Dialog& dialog, platform::Dialogs::Reply reply) {
        EXPECT_FALSE(dialog.cancelable);
        reply({.button = answers.at(shown++)});
    });
    EXPECT_TRUE(TermOfUsController::CheckShowTermOfUs());
    RunFrames(3);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(Prefs::GetInt(TermOfUsController::Key_Term), 1);
    // Any stored value counts as accepted.
    Prefs::SetInt(TermOfUsController::Key_Term, 0);
    EXPECT_FALSE(TermOfUsController::CheckShowTermOfUs());
    EXPECT_EQ(shown, 2);
}

}  // namespace
