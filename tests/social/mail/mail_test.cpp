#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/hearts/heart_controller.h"
#include "data/rules/game_utils.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "data/save/data_restaurant.h"
#include "engine/io/files.h"
#include "engine/net/http.h"
#include "engine/render/camera.h"
#include "server/api/api_handler.h"
#include "server/login/api_server_manager.h"
#include "server/login/data_login_utils.h"
#include "server/online_test.h"
#include "social/mail/email_controller.h"
#include "social/mail/email_gift_code_manager.h"
#include "social/mail/email_manager.h"
#include "social/mail/gift_code_requests.h"
#include "social/mail/mail_requests.h"
#include "social/mail/ui_email_gift.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "ui/tips/tip_text.h"

namespace {

std::shared_ptr<EmailData> Mail(EMAIL_TYPE type, int read, std::string gift) {
    auto mail = std::make_shared<EmailData>();
    mail->email_type = type;
    mail->is_read = read;
    mail->gift = std::move(gift);
    return mail;
}

TEST(MailDots, AGemGiftEndsTheScanAndUnreadMailLightsTheDot) {
    const std::string gems = R"([{"type":1,"quantity":5}])";
    const struct {
        std::vector<std::shared_ptr<EmailData>> mails;
        bool hasNew, hasGem;
    } cases[] = {
        {{}, false, false},
        {{Mail(EMAIL_TYPE::NORMAL, 1, ""), Mail(EMAIL_TYPE::GIFT, 1, R"([{"type":0,"quantity":5}])")}, false, false},
        {{Mail(EMAIL_TYPE::NORMAL, 0, "")}, true, false},
        // The scan stops at the gem gift, so the unread mail after it is not seen.
        {{Mail(EMAIL_TYPE::GIFT, 1, gems), Mail(EMAIL_TYPE::NORMAL, 0, "")}, false, true},
        {{Mail(EMAIL_TYPE::GIFT, 1, ""), Mail(EMAIL_TYPE::NORMAL, 0, "")}, true, false},
        {{Mail(EMAIL_TYPE::GIFT, 1, "not json")}, false, false},
    };
    for (const auto& [mails, hasNew, hasGem] : cases) {
        bool newMail = true, gemMail = true;
        EmailManager::HasEmail(mails, newMail, gemMail);
        EXPECT_EQ(newMail, hasNew);
        EXPECT_EQ(gemMail, hasGem);
    }
}

TEST(MailRecords, AForcedSetReadsItsRewardsAndRestaurantsAndABadExpiryCountsAsPast) {
    EmailData mail;
    mail.email_type = EMAIL_TYPE::FORCESET;
    mail.gift = R"({"reward":[{"type":1,"quantity":7}],"res":[{"id":2,"level":5}]})";
    ASSERT_TRUE(mail.ParseRewards());
    EXPECT_EQ(mail.ParseRewards()->at(0).quantity, 7);
    ASSERT_TRUE(mail.ParseResDatas());
    EXPECT_EQ(mail.ParseResDatas()->at(0).level, 5);
    EXPECT_EQ(mail.ParseResDatas()->at(0).total_stars, -1) << "without stars of its own, they are counted again";
    mail.expire_time = "soon";
    EXPECT_EQ(mail.TryParseExpireTime(), DateTime());
    mail.data_ext = R"({"disable_interstitial":0})";
    EXPECT_TRUE(mail.IsEmailExInterstitial());
}

class MailOnline : public OnlineTest {
protected:
    MailOnline() { LogIn(); }

    Json Seed(const Json& mails) {
        std::string reply;
        HttpRequest::Post(server.Url("/dev/mail"), mails.Write(), "application/json")
            .Send([&](const HttpRequest& request) { reply = request.Body(); });
        RunFor(0.5f);
        return Json::Parse(reply)["data"];
    }

    Ref<EmailManager> Inbox() {
        if (!EmailManager::Instance()) Node::Create("Inbox")->AddComponent<EmailManager>();
        RunFor(1);
        return EmailManager::Instance();
    }
};

TEST_F(MailOnline, AForcedSetIsAppliedOnceEvenWhenItsReportFails) {
    Seed(Json::MakeArray({Json{{"title", "Fixed"},
                               {"email_type", 4},
                               {"to", DataLoginUtils::SyncUserId()},
                               {"gift", R"({"reward":[{"type":1,"quantity":321}]})"}}}));
    Reply("/apix/email_user_claim_force_set_success", R"({"status":1,"msg":"down","data":{}})");
    Inbox();
    RunFor(2);
    EXPECT_EQ(Gems(), 321);
    SetGems(5);
    // The server still lists it and every later map start asks again, but it is never applied a second time.
    for (int start = 0; start < 2; ++start) {
        EmailManager::Instance()->GetEmailList();
        RunFor(2);
    }
    EXPECT_EQ(Gems(), 5);
    EXPECT_GE(RequestsTo("/apix/email_user_claim_force_set_success").size(), 3u);
}

TEST_F(MailOnline, AClaimThatAQuitCutShortIsPaidOnceAtTheNextStart) {
    SetGems(0);
    const Json ids =
        Seed(Json::MakeArray({Json{{"title", "Gems"}, {"email_type", 1}, {"gift", R"([{"type":1,"quantity":30}])"}}}));
    EmailData mail;
    mail.id = ids.Items()[0].AsInt();
    mail.is_for_all = 1;
    mail.email_type = EMAIL_TYPE::GIFT;
    mail.gift = R"([{"type":1,"quantity":30}])";
    // The claim was noted and reached the server, but the game was gone before its answer was stored.
    EmailManager::BeginClaim(mail);
    APIHandler::SendPost(APIUserClaimGift(mail.id, 1));
    RunFor(1);
    EXPECT_EQ(Gems(), 0);

    Inbox();
    RunFor(1);
    EXPECT_EQ(Gems(), 30);
    EmailManager::ResumePendingClaim();
    RunFor(1);
    EXPECT_EQ(Gems(), 30);
}

// This device's claim of a gift reached the server and its answer was lost; the claim goes again, from the window or at
// the next start. When another device of the account took the gift, this one is paid nothing; when the lost send was
// the grant, this one is paid once.
TEST_F(MailOnline, AClaimSentAgainAfterALostAnswerIsSettledByTheSendThatTheServerGranted) {
    const char* gift = R"([{"type":1,"quantity":30}])";
    const struct {
        const char* name;
        bool lostSendWasTheGrant, againFromTheWindow;
        int paid;
    } cases[] = {{"another device, next start", false, false, 0},
                 {"another device, window", false, true, 0},
                 {"the lost send, next start", true, false, 30},
                 {"the lost send, window", true, true, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetGems(0);
        const Json ids = Seed(Json::MakeArray({Json{{"title", "Gems"}, {"email_type", 1}, {"gift", gift}}}));
        const auto window =
            c.againFromTheWindow ? PopupManager::Open<EmailController>(UIConstants::UIEmailBox) : nullptr;
        RunFor(1.5f);
        EmailData mail;
        mail.id = ids.Items()[0].AsInt();
        mail.is_for_all = 1;
        mail.email_type = EMAIL_TYPE::GIFT;
        mail.gift = gift;
        const std::string lost = EmailManager::BeginClaim(mail);
        bool taken = false;
        APIHandler::SendPost(
            APIUserClaimGift(mail.id, 1, c.lostSendWasTheGrant ? lost : "other-device"),
            [&taken](const std::shared_ptr<APIResultBase>& reply) { taken = reply && reply->IsSucessRequest(); });
        ASSERT_TRUE(RunUntil([&] { return taken; }));
        if (window) {
            ASSERT_EQ(window->emailItems.size(), 1u);
            Tap("btnClaim");
            RunFor(1.5f);
            EXPECT_EQ(Gems(), c.paid) << "settled by the window's claim";
            window->OnClickBtnClose();
            RunFor(1);
        }
        EmailManager::ResumePendingClaim();
        RunFor(1);
        EXPECT_EQ(Gems(), c.paid);
        EXPECT_EQ(Prefs::GetString(EmailManager::PENDING_CLAIM_KEY), "");
        const auto sends = RequestsTo("/apix/email_user_claim_gift_new");
        ASSERT_FALSE(sends.empty());
        EXPECT_FALSE(sends.back().Field("claim_id").empty());
    }
}

TEST_F(MailOnline, AGiftIsClaimedOnceFromTheWindowAndPaidInTheFrameOfTheServersYes) {
    SetGems(0);
    Seed(Json::MakeArray(
        {Json{{"title", "Gems"}, {"email_type", 1}, {"gift", R"([{"type":1,"quantity":40}])"}},
         Json{{"title", "Old"}, {"email_type", 1}, {"gift", R"([{"type":1,"quantity":9}])"}, {"expire_in", -60}}}));
    const auto window = PopupManager::Open<EmailController>(UIConstants::UIEmailBox);
    RunFor(1.5f);
    ASSERT_EQ(window->emailItems.size(), 2u);
    Tap("btnClaim");
    // A second claim while the first is on its way, as a tap under the waiting indicator would make.
    window->emailDetailCtrl->OnClickBtnClaim();
    RunFor(1.5f);
    EXPECT_EQ(Gems(), 40);
    EXPECT_EQ(RequestsTo("/apix/email_user_claim_gift_new").size(), 1u);
    EXPECT_TRUE(window->emailDetailCtrl->btnClaimDis->IsActiveSelf());

    // The expired one cannot be claimed.
    window->emailItems[1]->Select();
    RunFor(1.5f);
    EXPECT_FALSE(window->emailDetailCtrl->btnClaim->IsActiveSelf());
    EXPECT_EQ(Gems(), 40);
}

TEST_F(MailOnline, AForcedSetAsksYesOrNoAndAConfirmThatFailsChangesNothing) {
    SetGems(5);
    Seed(Json::MakeArray({Json{{"title", "Fixed"},
                               {"email_type", 3},
                               {"to", DataLoginUtils::SyncUserId()},
                               {"gift", R"({"reward":[{"type":1,"quantity":77}]})"}}}));
    Reply("/apix/email_user_claim_force_set", R"({"status":1,"msg":"down","data":{}})");
    const auto window = PopupManager::Open<EmailController>(UIConstants::UIEmailBox);
    RunFor(1.5f);
    ASSERT_TRUE(window->emailDetailCtrl->btnConfirm->IsActiveSelf());
    Tap("btnConfirm");
    RunFor(0.5f);
    EXPECT_EQ(TextOf("btnYes"), "Yes");
    EXPECT_EQ(TextOf("btnNo"), "No");
    Tap("btnYes");
    RunFor(0.5f);
    EXPECT_TRUE(Shows("UITips"));
    EXPECT_EQ(Gems(), 5);
    EXPECT_TRUE(RequestsTo("/apix/email_user_claim_force_set_success").empty());
    EXPECT_TRUE(PopupManager::Instance()->IsActivePopup(UIConstants::UIEmailBox));
}

EmailData GiftMail(int id, const char* gift) {
    EmailData mail;
    mail.id = id;
    mail.is_for_all = 1;
    mail.email_type = EMAIL_TYPE::GIFT;
    mail.gift = gift;
    return mail;
}

// The claim is noted and reaches the server with the given send's id, and its answer is lost.
void ClaimAndLoseTheAnswer(int mailId, const std::string& send) {
    bool taken = false;
    APIHandler::SendPost(APIUserClaimGift(mailId, 1, send), [&taken](const std::shared_ptr<APIResultBase>& reply) {
        taken = reply && reply->IsSucessRequest();
    });
    ASSERT_TRUE(RunUntil([&] { return taken; }));
}

Ref<EmailItem> RowOf(const EmailController& window, int mailId) {
    for (const Ref<EmailItem>& row : window.emailItems) {
        if (row && row->emailData && row->emailData->id == mailId) return row;
    }
    return nullptr;
}

bool NoClaimNoted() {
    const std::string notes = Prefs::GetString(EmailManager::PENDING_CLAIMS_KEY);
    return (notes.empty() || notes == "{}") && Prefs::GetString(EmailManager::PENDING_CLAIM_KEY).empty() &&
           Prefs::GetString(EmailManager::PENDING_CLAIM_IDS_KEY).empty();
}

// A mail whose claim lost its answer keeps its note while another mail is claimed, and the next start asks for each.
TEST_F(MailOnline, AClaimWhoseAnswerWasLostIsPaidOnceAfterAnotherMailIsClaimed) {
    const char* thirty = R"([{"type":1,"quantity":30}])";
    const char* seven = R"([{"type":1,"quantity":7}])";
    const struct {
        const char* name;
        bool otherFromTheWindow;
    } cases[] = {{"the other claimed from the window", true}, {"the other cut short before its send", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetGems(0);
        const Json ids = Seed(Json::MakeArray({Json{{"title", "Lost"}, {"email_type", 1}, {"gift", thirty}},
                                               Json{{"title", "Next"}, {"email_type", 1}, {"gift", seven}}}));
        const EmailData lost = GiftMail(ids.Items()[0].AsInt(), thirty);
        const EmailData next = GiftMail(ids.Items()[1].AsInt(), seven);
        const auto window =
            c.otherFromTheWindow ? PopupManager::Open<EmailController>(UIConstants::UIEmailBox) : nullptr;
        RunFor(1.5f);
        ClaimAndLoseTheAnswer(lost.id, EmailManager::BeginClaim(lost));
        if (window) {
            const Ref<EmailItem> row = RowOf(*window, next.id);
            ASSERT_TRUE(row);
            row->Select();
            RunFor(0.5f);
            Tap("btnClaim");
            RunFor(1.5f);
            EXPECT_EQ(Gems(), 7);
            window->OnClickBtnClose();
            RunFor(1);
        } else {
            EmailManager::BeginClaim(next);
        }
        for (int start = 0; start < 2; ++start) {
            EmailManager::ResumePendingClaim();
            RunFor(1.5f);
            EXPECT_EQ(Gems(), 37);
        }
        EXPECT_TRUE(NoClaimNoted());
    }
}

// The resend at a start and a tap of the same mail on their way together: whichever answer comes second pays nothing.
TEST_F(MailOnline, TwoAnswersForOneMailPayItsGiftOnce) {
    const char* gift = R"([{"type":1,"quantity":30}])";
    const struct {
        const char* name;
        bool bothTakenAsNew;
    } cases[] = {{"both told of the lost send", false}, {"both answered yes", true}};
    // The second case makes the server say yes to every claim from then on.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetGems(0);
        const Json ids = Seed(Json::MakeArray({Json{{"title", "Gems"}, {"email_type", 1}, {"gift", gift}}}));
        const EmailData mail = GiftMail(ids.Items()[0].AsInt(), gift);
        if (c.bothTakenAsNew) Reply("/apix/email_user_claim_gift_new", R"({"status":0,"msg":"","data":{}})");
        const auto window = PopupManager::Open<EmailController>(UIConstants::UIEmailBox);
        RunFor(1.5f);
        const Ref<EmailItem> row = RowOf(*window, mail.id);
        ASSERT_TRUE(row);
        row->Select();
        RunFor(0.5f);
        const std::string send = EmailManager::BeginClaim(mail);
        if (!c.bothTakenAsNew) ClaimAndLoseTheAnswer(mail.id, send);
        EmailManager::ResumePendingClaim();
        window->emailDetailCtrl->OnClickBtnClaim();
        RunFor(2);
        EXPECT_EQ(Gems(), 30);
        EXPECT_TRUE(NoClaimNoted());
        window->OnClickBtnClose();
        RunFor(1);
    }
}

// The window lists a gift that the start's resend or another device takes before the player taps it: the tap is
// refused as claimed and pays nothing, and the gift reads as claimed, also when it is shown again, with no live button.
TEST_F(MailOnline, AGiftTakenWhileTheWindowListsItReadsAsClaimedAfterTheRefusal) {
    const char* gift = R"([{"type":1,"quantity":30}])";
    const struct {
        const char* name;
        bool paidByTheStart;
        int paid;
        const char* says;
    } cases[] = {{"paid by the start's resend", true, 30, "You have claimed this gift already."},
                 {"taken by another device", false, 0, "This gift was claimed on another device."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetGems(0);
        const Json ids = Seed(Json::MakeArray(
            {Json{{"title", "Gems"}, {"email_type", 1}, {"gift", gift}}, Json{{"title", "Hello"}, {"email_type", 0}}}));
        const EmailData mail = GiftMail(ids.Items()[0].AsInt(), gift);
        const auto window = PopupManager::Open<EmailController>(UIConstants::UIEmailBox);
        RunFor(1.5f);
        const Ref<EmailItem> row = RowOf(*window, mail.id);
        const Ref<EmailItem> other = RowOf(*window, ids.Items()[1].AsInt());
        ASSERT_TRUE(row && other);
        row->Select();
        RunFor(0.5f);
        if (c.paidByTheStart) {
            ClaimAndLoseTheAnswer(mail.id, EmailManager::BeginClaim(mail));
            EmailManager::ResumePendingClaim();
            RunFor(1.5f);
        } else {
            ClaimAndLoseTheAnswer(mail.id, "other-device");
        }
        ASSERT_EQ(Gems(), c.paid);
        const EmailDetailController& panel = *window->emailDetailCtrl;
        ASSERT_TRUE(panel.btnClaim->IsActiveSelf());
        Tap("btnClaim");
        ASSERT_TRUE(RunUntil([] { return Shows("UITips"); }));
        EXPECT_EQ(TextOf("UITips"), c.says);
        RunFor(3.5f);
        EXPECT_EQ(Gems(), c.paid);
        for (int shown = 0; shown < 2; ++shown) {
            EXPECT_FALSE(panel.btnClaim->IsActiveSelf()) << "a live button that pays nothing";
            EXPECT_TRUE(panel.btnClaimDis->IsActiveSelf());
            EXPECT_EQ(panel.txtClaimDis->GetText(), "Claimed");
            other->Select();
            RunFor(0.5f);
            row->Select();
            RunFor(0.5f);
        }
        EXPECT_EQ(Gems(), c.paid);
        EXPECT_TRUE(NoClaimNoted());
        window->OnClickBtnClose();
        RunFor(1);
    }
}

// What this device paid is the account's that was paid: after a logout, the next account's refusal of the same mail
// to all says that it was claimed elsewhere, not that it was claimed here.
TEST_F(MailOnline, AGiftPaidHereToTheLastAccountIsNotTheNextOnes) {
    const char* gift = R"([{"type":1,"quantity":30}])";
    SetGems(0);
    const Json ids = Seed(Json::MakeArray({Json{{"title", "Gems"}, {"email_type", 1}, {"gift", gift}}}));
    const EmailData mail = GiftMail(ids.Items()[0].AsInt(), gift);
    ClaimAndLoseTheAnswer(mail.id, EmailManager::BeginClaim(mail));
    EmailManager::ResumePendingClaim();
    RunFor(1.5f);
    ASSERT_EQ(Gems(), 30);
    ASSERT_TRUE(EmailManager::WasPaidHere(mail.id));

    const int first = DataLoginUtils::SyncUserId();
    APIServerManager::Instance()->DoLogOut();
    ASSERT_TRUE(RunUntil([] { return DataLoginUtils::SyncUserId() != 0; }));
    ASSERT_NE(DataLoginUtils::SyncUserId(), first);
    // And the map that the logout loads again.
    RunFor(8);
    EXPECT_FALSE(EmailManager::WasPaidHere(mail.id));
    const auto window = PopupManager::Open<EmailController>(UIConstants::UIEmailBox);
    RunFor(1.5f);
    const Ref<EmailItem> row = RowOf(*window, mail.id);
    ASSERT_TRUE(row);
    row->Select();
    RunFor(0.5f);
    // The new account took the gift on another device while the window lists it.
    ClaimAndLoseTheAnswer(mail.id, "other-device");
    // The new account's first lesson covers the map; the press goes to the button itself.
    window->emailDetailCtrl->btnClaim->Fire();
    ASSERT_TRUE(RunUntil([] { return Shows("UITips"); }));
    EXPECT_EQ(TextOf("UITips"), "This gift was claimed on another device.");
    RunFor(3.5f);
    EXPECT_EQ(Gems(), 0);
    window->OnClickBtnClose();
    RunFor(1);
}

// A gift of 7 gems was granted and its answer lost; the player logged out, played on the device's new account and
// signed in to the first one again on this device: the gift is paid there, once, and never to the account in between.
TEST_F(MailOnline, AClaimWhoseAnswerALogoutCutShortIsPaidOnceToItsOwnAccount) {
    const char* seven = R"([{"type":1,"quantity":7}])";
    SignIn("Ann");
    const int ann = DataLoginUtils::SyncUserId();
    SetGems(20);
    RunFor(4);
    const Json ids = Seed(Json::MakeArray({Json{{"title", "Gems"}, {"email_type", 1}, {"to", ann}, {"gift", seven}}}));
    const EmailData mail = GiftMail(ids.Items()[0].AsInt(), seven);
    ClaimAndLoseTheAnswer(mail.id, EmailManager::BeginClaim(mail));
    ASSERT_EQ(Gems(), 20);

    APIServerManager::Instance()->DoLogOut();
    ASSERT_TRUE(RunUntil([ann] { return DataLoginUtils::SyncUserId() != 0 && DataLoginUtils::SyncUserId() != ann; }));
    const int other = DataLoginUtils::SyncUserId();
    RunFor(8);
    // The account in between starts again; it is asked nothing of the first one's claim, and paid nothing.
    EmailManager::ResumePendingClaim();
    RunFor(4);
    EXPECT_EQ(Gems(), 0);

    SignIn("Ann");
    ASSERT_EQ(DataLoginUtils::SyncUserId(), ann);
    RunFor(8);
    for (int start = 0; start < 2; ++start) {
        EmailManager::ResumePendingClaim();
        RunFor(4);
        EXPECT_EQ(Gems(), 27);
    }
    EXPECT_TRUE(NoClaimNoted());
    EXPECT_EQ(CloudGems(), 27);
    const Json between = CloudSave(other);
    EXPECT_TRUE(!between["cr_i"].IsString() || Json::Parse(between["cr_i"].AsString())["pg"].IsNull() ||
                Json::Parse(between["cr_i"].AsString())["pg"].AsInt() == 0)
        << between.Write();
}

// The server's yes to a claim comes only after the player has logged out: it pays nothing into the account that the
// device plays next, and the claim is still its own account's to be paid, once, when it signs in here again.
TEST_F(MailOnline, AYesThatComesAfterALogoutPaysOnlyItsOwnAccount) {
    const char* seven = R"([{"type":1,"quantity":7}])";
    SignIn("Ann");
    const int ann = DataLoginUtils::SyncUserId();
    SetGems(20);
    RunFor(4);
    const Json ids = Seed(Json::MakeArray({Json{{"title", "Gems"}, {"email_type", 1}, {"to", ann}, {"gift", seven}}}));
    EmailData mail = GiftMail(ids.Items()[0].AsInt(), seven);
    ClaimAndLoseTheAnswer(mail.id, EmailManager::BeginClaim(mail));

    APIServerManager::Instance()->DoLogOut();
    EXPECT_FALSE(EmailManager::PayGift(mail).has_value());
    ASSERT_TRUE(RunUntil([ann] { return DataLoginUtils::SyncUserId() != 0 && DataLoginUtils::SyncUserId() != ann; }));
    RunFor(4);
    EXPECT_FALSE(EmailManager::PayGift(mail).has_value());
    EXPECT_EQ(Gems(), 0);

    SignIn("Ann");
    ASSERT_EQ(DataLoginUtils::SyncUserId(), ann);
    RunFor(8);
    EmailManager::ResumePendingClaim();
    RunFor(4);
    EXPECT_EQ(Gems(), 27);
    EXPECT_TRUE(NoClaimNoted());
}

// A forced set is applied once: a confirm whose answer was lost is applied at the next start, a set whose report was
// lost is never applied again, and neither comes back after a logout, another account and the first one's return.
TEST_F(MailOnline, AForcedSetWhoseAnswerWasLostIsAppliedOnceAcrossALogout) {
    const struct {
        const char* name;
        int type;
    } cases[] = {{"confirmed, the confirm's answer lost", 3}, {"without a confirm, its report lost", 4}};
    Reply("/apix/email_user_claim_force_set_success", R"({"status":1,"msg":"down","data":{}})");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SignIn("Ann");
        const int ann = DataLoginUtils::SyncUserId();
        SetGems(5);
        const char* gift = R"({"reward":[{"type":1,"quantity":77}]})";
        const Json ids =
            Seed(Json::MakeArray({Json{{"title", "Fixed"}, {"email_type", c.type}, {"to", ann}, {"gift", gift}}}));
        if (c.type == 3) {
            EmailData mail;
            mail.id = ids.Items()[0].AsInt();
            mail.email_type = EMAIL_TYPE::FORCESET;
            mail.gift = gift;
            bool taken = false;
            APIHandler::SendPost(
                APIClaimForceSet(mail.id, EmailManager::BeginForceSet(mail)),
                [&taken](const std::shared_ptr<APIResultBase>& reply) { taken = reply && reply->IsSucessRequest(); });
            ASSERT_TRUE(RunUntil([&] { return taken; }));
            EXPECT_EQ(Gems(), 5);
        }
        // The next start.
        EmailManager::ResumePendingClaim();
        Inbox()->GetEmailList();
        RunFor(2);
        EXPECT_EQ(Gems(), 77);
        SetGems(9);
        for (int start = 0; start < 2; ++start) {
            EmailManager::ResumePendingClaim();
            Inbox()->GetEmailList();
            RunFor(2);
        }
        EXPECT_EQ(Gems(), 9);

        APIServerManager::Instance()->DoLogOut();
        ASSERT_TRUE(
            RunUntil([ann] { return DataLoginUtils::SyncUserId() != 0 && DataLoginUtils::SyncUserId() != ann; }));
        RunFor(8);
        SignIn("Ann");
        ASSERT_EQ(DataLoginUtils::SyncUserId(), ann);
        RunFor(8);
        EmailManager::ResumePendingClaim();
        Inbox()->GetEmailList();
        RunFor(4);
        EXPECT_EQ(Gems(), 9);
        APIServerManager::Instance()->DoLogOut();
        ASSERT_TRUE(
            RunUntil([ann] { return DataLoginUtils::SyncUserId() != 0 && DataLoginUtils::SyncUserId() != ann; }));
        RunFor(8);
    }
}

// A save written before each mail had a note of its own holds one claim under the two older keys; it is settled as
// it was, and claiming another mail first keeps it.
TEST_F(MailOnline, AClaimNotedByAnOlderSaveSettlesAsBefore) {
    const char* thirty = R"([{"type":1,"quantity":30}])";
    const char* seven = R"([{"type":1,"quantity":7}])";
    const struct {
        const char* name;
        const char* grantedSend;  // the send that reached the server; empty, one without an id
        bool notedWithIds, otherClaimedFirst;
        int paid;
    } cases[] = {{"its lost send was the grant", "lost-send", true, false, 30},
                 {"its lost send was the grant, another mail claimed first", "lost-send", true, true, 37},
                 {"noted before sends carried ids", "", false, true, 37},
                 {"another device took it", "other-device", true, true, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetGems(0);
        const Json ids = Seed(Json::MakeArray({Json{{"title", "Old"}, {"email_type", 1}, {"gift", thirty}},
                                               Json{{"title", "Next"}, {"email_type", 1}, {"gift", seven}}}));
        const EmailData old = GiftMail(ids.Items()[0].AsInt(), thirty);
        Prefs::SetString(EmailManager::PENDING_CLAIM_KEY, ToJson(old).Write());
        if (c.notedWithIds) {
            const Json sends = {{"mail", old.id}, {"claim_ids", Json::MakeArray({"lost-send"})}};
            Prefs::SetString(EmailManager::PENDING_CLAIM_IDS_KEY, sends.Write());
        }
        ClaimAndLoseTheAnswer(old.id, c.grantedSend);
        if (c.otherClaimedFirst) EmailManager::BeginClaim(GiftMail(ids.Items()[1].AsInt(), seven));
        for (int start = 0; start < 2; ++start) {
            EmailManager::ResumePendingClaim();
            RunFor(1.5f);
            EXPECT_EQ(Gems(), c.paid);
        }
        EXPECT_TRUE(NoClaimNoted());
    }
}

// Still there two seconds after the tap, and clear of the button's own word.
void ExpectAReadableTip(const char* button) {
    const std::vector<Ref<TipText>> tips = Find(button).GetComponentsInChildren<TipText>();
    ASSERT_EQ(tips.size(), 1u) << "gone, or piled on another";
    const Text& words = *tips.front()->txtMsg;
    const Rect letters = (Camera::View() * words.node().WorldTransform()).Bounds(words.TextBounds());
    EXPECT_TRUE(letters.Intersection(Camera::ScreenRect(Find(button))).IsEmpty()) << "over the button's word";
}

// A team mate's life with full hearts: the tip of full lives, no claim, and the gift waits for room. A life whose claim
// the server took while the hearts filled up, as a quit before its answer leaves it, is kept above the maximum.
TEST_F(MailOnline, ALifeWaitsInTheInboxWhileTheHeartsAreFullAndAClaimTakenIsNeverLost) {
    HeartController::SetNumHeart(5);
    const std::string life = R"([{"type":10,"quantity":1}])";
    const Json ids = Seed(Json::MakeArray({Json{{"title", "Team help"}, {"email_type", 1}, {"gift", life}},
                                           Json{{"title", "Another"}, {"email_type", 1}, {"gift", life}}}));
    const auto window = PopupManager::Open<EmailController>(UIConstants::UIEmailBox);
    RunFor(1.5f);
    ASSERT_EQ(window->emailItems.size(), 2u);
    Tap("btnClaim");
    RunFor(0.5f);
    EXPECT_EQ(TextOf("UITips"), "Your lives are full already.");
    RunFor(1.5f);
    ExpectAReadableTip("btnClaim");
    EXPECT_TRUE(RequestsTo("/apix/email_user_claim_gift_new").empty());
    EXPECT_TRUE(window->emailDetailCtrl->btnClaim->IsActiveSelf());

    HeartController::SetNumHeart(4);
    Tap("btnClaim");
    RunFor(1.5f);
    EXPECT_EQ(HeartController::GetCurrentHeart(), 5);
    EXPECT_TRUE(window->emailDetailCtrl->btnClaimDis->IsActiveSelf());
    window->OnClickBtnClose();
    RunFor(1);

    EmailData taken;
    taken.id = ids.Items()[1].AsInt();
    taken.is_for_all = 1;
    taken.email_type = EMAIL_TYPE::GIFT;
    taken.gift = life;
    EmailManager::BeginClaim(taken);
    APIHandler::SendPost(APIUserClaimGift(taken.id, 1));
    RunFor(1);
    EmailManager::ResumePendingClaim();
    RunFor(1);
    EXPECT_EQ(HeartController::GetCurrentHeart(), 6);
}

// Three lives at three hearts would make six: the gift waits in the inbox until all of them fit.
TEST_F(MailOnline, AGiftOfLivesWaitsUntilAllOfThemFit) {
    HeartController::SetNumHeart(3);
    Seed(Json::MakeArray({Json{{"title", "Team help"}, {"email_type", 1}, {"gift", R"([{"type":10,"quantity":3}])"}}}));
    const auto window = PopupManager::Open<EmailController>(UIConstants::UIEmailBox);
    RunFor(1.5f);
    ASSERT_EQ(window->emailItems.size(), 1u);
    Tap("btnClaim");
    RunFor(0.5f);
    EXPECT_EQ(TextOf("UITips"), "No room for these lives yet.");
    RunFor(1.5f);
    EXPECT_TRUE(RequestsTo("/apix/email_user_claim_gift_new").empty());
    EXPECT_EQ(HeartController::GetCurrentHeart(), 3);

    HeartController::SubHeart();
    Tap("btnClaim");
    RunFor(1.5f);
    EXPECT_EQ(HeartController::GetCurrentHeart(), 5);
    EXPECT_TRUE(window->emailDetailCtrl->btnClaimDis->IsActiveSelf());
}

TEST_F(MailOnline, AGiftCodeWhoseAnswerAQuitLostIsPaidOnceAtTheNextStart) {
    GameConfigManager::Instance()->tableGlobal->enable_email_gift_code = 1;
    SetGems(0);
    bool sent = false;
    EmailGiftCodeManager::SendEmail("chef@example.org", false, [&](bool ok, const std::string&) { sent = ok; });
    RunFor(1);
    ASSERT_TRUE(sent);
    const std::string outbox = Files::Read(TestFolder() + "/server/outbox.jsonl");
    const std::string link = Json::Parse(outbox.substr(0, outbox.find('\n')))["confirm_link"].AsString();
    HttpRequest::Get(link).Send();
    RunFor(1);
    // The server said yes, but the game was gone before it stored the answer.
    APIHandler::SendPost(APIGiftCodeClaimSuccess());
    RunFor(1);
    ASSERT_EQ(Gems(), 0);

    // The map's reward step at each later start: the first asks and keeps the reward, the second pays it, and none
    // after that asks or pays again.
    for (int start = 0; start < 4; ++start) {
        EmailGiftCodeManager::CanAutoPopupReward([] {})();
        RunFor(4);
        PopupManager::Instance()->ClearAllPopWindows();
        RunFor(1);
    }
    EXPECT_EQ(Gems(), 20);
    EXPECT_EQ(RequestsTo("/apix/email_gift_code_claim_success_v2").size(), 2u);
}

TEST_F(MailOnline, AnAddressTheServerRefusesLeavesTheOfferAsItWas) {
    GameConfigManager::Instance()->tableGlobal->enable_email_gift_code = 1;
    Reply("/apix/email_gift_code_send_email_v2", R"({"status":1,"msg":"your_email_is_invalid","data":{}})");
    const auto offer = PopupManager::Open<UIEmailGift>(UIConstants::UIEmailGift);
    RunFor(1);
    ASSERT_TRUE(offer);
    offer->inputField->SetText("chef@velmora.com");
    offer->inputField->onEndEdit.Raise(offer->inputField->GetText());
    offer->btnContinue->Fire();
    RunFor(1);
    ASSERT_EQ(RequestsTo("/apix/email_gift_code_send_email_v2").size(), 1u);
    // No word of the refusal: the indicator runs out by its own time.
    EXPECT_FALSE(Shows("UITips"));
    EXPECT_TRUE(PopupManager::Instance()->IsActivePopup(UIConstants::UILoadingTime));
    RunFor(5);
    EXPECT_FALSE(PopupManager::Instance()->IsActivePopup(UIConstants::UILoadingTime));
    EXPECT_TRUE(PopupManager::Instance()->IsActivePopup(UIConstants::UIEmailGift));
    EXPECT_FALSE(PopupManager::Instance()->IsActivePopup(UIConstants::UIEmailGiftConfirm));
    EXPECT_FALSE(EmailGiftCodeManager::IsEmailInputed());
    EXPECT_TRUE(RequestsTo("/apix/email_unicorn").empty());
}

TEST_F(MailOnline, TheOfferTakesTheAddressWhenItsEditEndsAndSignsItUpForTheNewsletter) {
    GameConfigManager::Instance()->tableGlobal->enable_email_gift_code = 1;
    DataLoginUtils::SetSyncFullName("Ann");
    const auto offer = PopupManager::Open<UIEmailGift>(UIConstants::UIEmailGift);
    RunFor(1);
    ASSERT_TRUE(offer);
    offer->inputField->SetText(" chef@velmora.com ");
    EXPECT_FALSE(offer->btnContinue->IsActiveSelf()) << "typing alone checks nothing";
    offer->inputField->onEndEdit.Raise(offer->inputField->GetText());
    ASSERT_TRUE(offer->btnContinue->IsActiveSelf());
    offer->btnContinue->Fire();
    RunFor(2);
    EXPECT_TRUE(PopupManager::Instance()->IsActivePopup(UIConstants::UIEmailGiftConfirm));
    EXPECT_FALSE(PopupManager::Instance()->IsActivePopup(UIConstants::UIEmailGift));
    EXPECT_TRUE(EmailGiftCodeManager::IsEmailInputed());
    const auto signUps = RequestsTo("/apix/email_unicorn");
    ASSERT_EQ(signUps.size(), 1u);
    EXPECT_EQ(signUps[0].Field("email"), "chef@velmora.com");
    EXPECT_EQ(signUps[0].Field("firstname"), "Ann");
}

}  // namespace

namespace {

TEST(GiftCodeAddress, FollowsTheOffersPattern) {
    const std::pair<const char*, bool> cases[] = {
        {"chef@velmora.com", true},     {"  chef.ana@mail.example.fr ", true}, {"a-b_c@x.io", true},
        {"chef@velmora", false},        {"chef@@velmora.com", false},          {"chef@velmora.c", false},
        {"chef@velmora.comics", false}, {".chef@velmora.com", false},          {"ch+ef@velmora.com", false},
        {"chef@velmora..com", false},   {"café@velmora.com", false},           {"chef.café@velmora.com", true},
    };
    for (const auto& [address, valid] : cases)
        EXPECT_EQ(EmailGiftCodeManager::IsValidAddress(address), valid) << address;
}

TEST(NewsletterAddress, IsCheckedMoreLoosely) {
    const std::pair<const char*, bool> cases[] = {{"chef@velmora.com", true},
                                                  {"chef@velmora", false},
                                                  {"a@b@c.d", false},
                                                  {"chef@velmora.", false},
                                                  {"chef@", false}};
    for (const auto& [address, valid] : cases) EXPECT_EQ(UIEmail::IsPlausibleAddress(address), valid) << address;
}

class GiftCodeTest : public GameTest {};

TEST_F(GiftCodeTest, TheOfferAfterAPurchaseShowsOnceAndALinkIsTakenOnlyWithinItsLimits) {
    EXPECT_TRUE(EmailGiftCodeManager::CanAutoPopupEmail());
    EXPECT_FALSE(EmailGiftCodeManager::CanAutoPopupEmail());

    const std::string longest(10, 'a');
    EmailGiftCodeManager::SetData("chef@velmora.com", longest + "a");
    EXPECT_FALSE(EmailGiftCodeManager::openByDeepLink);
    EmailGiftCodeManager::SetData("not an address", longest);
    EXPECT_FALSE(EmailGiftCodeManager::openByDeepLink);
    EmailGiftCodeManager::SetData("chef@velmora.com", longest);
    EXPECT_TRUE(EmailGiftCodeManager::openByDeepLink);
    // The synced save never carries the link's address or code.
    EXPECT_EQ(DataManager::GetDataModel().common->GetString("gc_mail"), "");
    EXPECT_EQ(DataManager::GetDataModel().common->GetString("gc_code"), "");
}

// A launch from the e-mail's link reads it before the tables have loaded.
TEST_F(GiftCodeTest, ALinkThatLaunchesTheGameIsTakenWithinTheBuiltInLimits) {
    const std::shared_ptr<TableGlobal> loaded = std::exchange(GameConfigManager::Instance()->tableGlobal, nullptr);
    EmailGiftCodeManager::SetData("chef@velmora.com", std::string(11, 'a'));
    EXPECT_FALSE(EmailGiftCodeManager::openByDeepLink);
    EmailGiftCodeManager::SetData("chef@velmora.com", std::string(10, 'a'));
    EXPECT_TRUE(EmailGiftCodeManager::openByDeepLink);
    GameConfigManager::Instance()->tableGlobal = loaded;
}

}  // namespace

// The keys and stars of a gift ride on its coins: a coin item adds them to its restaurant, another kind adds none.
TEST_F(GameTest, AGiftsKeysAndStarsComeWithItsCoinsOnly) {
    EmailData mail = GiftMail(77, R"([{"type":0,"quantity":50,"resId":1,"key":2,"star":1},
                                      {"type":1,"quantity":5,"resId":2,"key":3,"star":4}])");
    const int keys1 = DataManager::GetRestaurantKeys(1), keys2 = DataManager::GetRestaurantKeys(2);
    const int stars1 = GameUtils::GetDataRest(1)->Stars(), stars2 = GameUtils::GetDataRest(2)->Stars();
    EmailManager::BeginClaim(mail);
    ASSERT_TRUE(EmailManager::PayGift(mail));
    EXPECT_EQ(DataManager::GetRestaurantKeys(1), keys1 + 2);
    EXPECT_EQ(GameUtils::GetDataRest(1)->Stars(), stars1 + 1);
    EXPECT_EQ(DataManager::GetRestaurantKeys(2), keys2);
    EXPECT_EQ(GameUtils::GetDataRest(2)->Stars(), stars2);
}
