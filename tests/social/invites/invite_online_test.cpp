/*
 * Drives the invite and referral rewards through the game against a test server, while a second
 * account, bob, posts his requests directly. The invited-friend tests first have bob send the
 * player's code, then fetch the claim list, and then claim through the window or through a noted
 * claim that ResumeNotedClaims sends again. The checks pair the gem balance with the number of
 * requests per path, because the server can answer yes to a repeated claim that must still pay
 * nothing.
 */
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "engine/net/http.h"
#include "server/api/api_handler.h"
#include "server/login/data_login_utils.h"
#include "server/online_test.h"
#include "social/invites/invite_claim_controller.h"
#include "social/invites/invite_manager.h"
#include "social/invites/invite_requests.h"
#include "social/invites/referal_controller.h"
#include "ui/analytics/apps_flyer_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

namespace {

// Ann plays here; Bob installed the game from her link on another phone.
class InviteOnline : public OnlineTest {
protected:
    InviteOnline() : bob("Bob") {
        LogIn();
        GameConfigManager::Instance()->tableGlobal->enableInvite = 1;
        // One invited friend is worth 10 gems, the figure the balances below rely on. The 20 gems
        // for a referral code are not set here.
        GameConfigManager::Instance()->tableGlobal->rewardInvite = {{{.type = REWARD_TYPE::GEM, .quantity = 10}}};
    }

    // Posts under bob's token, so the server takes the request as his and not the player's. The
    // game keeps running until the answer is in, and the parsed body lets callers check its
    // status.
    Json BobSends(const std::string& path, HttpForm form) {
        const HttpRequest request =
            HttpRequest::Post(server.Url(path), form).Header("Authorization", "Bearer " + bob.token).Send();
        EXPECT_TRUE(RunUntil([&] { return request.IsDone(); }));
        return Json::Parse(request.Body());
    }

    OtherDevice bob;
};

TEST_F(InviteOnline, AnInvitedFriendPaysTheInviterOnceEvenWhenTheWindowIsLeftTwice) {
    HttpForm form;
    form.Add("ref_code", DataLoginUtils::ReferralCode());
    ASSERT_EQ(BobSends("/apix/invite_set_invite_me", form)["status"].AsInt(), 0);

    InviteManager::FetchInviteClaimData();
    RunFor(1);
    ASSERT_TRUE(InviteManager::CanShowInviteClaim());
    // Copied out now, because the list is fetched anew before the id is used again.
    const int friendId = InviteManager::listInvitedIds.front();
    SetGems(0);
    const auto window = PopupManager::Open<InviteClaimController>(UIConstants::UIInviteClaim);
    window->Init(InviteManager::listInvitedIds);
    RunFor(1);
    // Closing claims, and a second close while the claim is on its way posts nothing more.
    window->OnClickBtnClose();
    window->OnClickBtnClose();
    RunFor(2);
    EXPECT_EQ(Gems(), 10);
    EXPECT_EQ(RequestsTo("/apix/invite_claim_reward").size(), 1u);
    EXPECT_FALSE(InviteManager::CanShowInviteClaim());

    // Asking the server once more shows that the friend stays off the list after a fresh fetch,
    // not just after the local claim.
    InviteManager::FetchInviteClaimData();
    RunFor(1);
    EXPECT_FALSE(InviteManager::CanShowInviteClaim());

    // Another phone of hers, which listed the same friend before, claims him again: the server's same yes pays
    // nothing more, since the synced save knows him as paid.
    InviteManager::NoteInviteClaim(Format("[{}]", friendId));
    InviteManager::ResumeNotedClaims();
    RunFor(1);
    EXPECT_EQ(Gems(), 10);
    // The second request proves that the resumed claim was really sent, so the unchanged balance
    // comes from how its answer was handled.
    EXPECT_EQ(RequestsTo("/apix/invite_claim_reward").size(), 2u);
}

TEST_F(InviteOnline, CollectAsksAgainAfterAFailedClaimButNeverAfterAPaidOne) {
    HttpForm form;
    form.Add("ref_code", DataLoginUtils::ReferralCode());
    ASSERT_EQ(BobSends("/apix/invite_set_invite_me", form)["status"].AsInt(), 0);
    InviteManager::FetchInviteClaimData();
    RunFor(1);
    ASSERT_TRUE(InviteManager::CanShowInviteClaim());
    SetGems(0);
    const auto window = PopupManager::Open<InviteClaimController>(UIConstants::UIInviteClaim);
    window->Init(InviteManager::listInvitedIds);
    RunFor(1);

    server.Inject("/apix/invite_claim_reward", devserver::Fault::Fail, 3);
    Tap("btnCollect");
    // This turns true although the claim failed and the balance is still 0, so it must not be read
    // as proof of payment.
    ASSERT_TRUE(RunUntil([&] { return window->onClaimSucess; }));
    EXPECT_EQ(Gems(), 0);
    // Counted rather than assumed, so the later checks hold however many requests the failed claim
    // took. The paid one must add exactly one.
    const size_t failed = RequestsTo("/apix/invite_claim_reward").size();

    server.ClearFaults();
    Tap("btnCollect");
    ASSERT_TRUE(RunUntil([] { return Gems() == 10; }));
    EXPECT_EQ(RequestsTo("/apix/invite_claim_reward").size(), failed + 1);
    ASSERT_TRUE(window);
    // Calls the handler directly on the window that has already paid; neither the balance nor the
    // request count may move.
    window->OnClickBtnClaim();
    RunFor(2);
    EXPECT_EQ(Gems(), 10);
    EXPECT_EQ(RequestsTo("/apix/invite_claim_reward").size(), failed + 1);
}

TEST_F(InviteOnline, ClaimsWhoseAnswersAQuitLostArePaidOnceAtTheNextStart) {
    HttpForm form;
    form.Add("ref_code", DataLoginUtils::ReferralCode());
    ASSERT_EQ(BobSends("/apix/invite_set_invite_me", form)["status"].AsInt(), 0);
    InviteManager::FetchInviteClaimData();
    RunFor(1);
    ASSERT_EQ(InviteManager::listInvitedIds.size(), 1u);
    SetGems(0);
    // Both claims were noted and granted by the server, but the game was gone before their answers were stored.
    const std::string invited = Format("[{}]", InviteManager::listInvitedIds.front());
    InviteManager::NoteInviteClaim(invited);
    APIHandler::SendPost(APIInviteClaimReward(invited));
    const std::string code = bob.login["ref_code"].AsString();
    InviteManager::NoteReferralClaim(code);
    APIHandler::SendPost(APIReferalClaim(code));
    RunFor(1);
    // Posting straight through APIHandler pays nothing in the game, so the gems below can come
    // only from resuming the notes.
    ASSERT_EQ(Gems(), 0);

    // The first pass pays 10 for the friend and 20 for the code. The second must find no notes
    // left, so the total stays at 30.
    for (int start = 0; start < 2; ++start) {
        InviteManager::ResumeNotedClaims();
        RunFor(1);
        EXPECT_EQ(Gems(), 10 + 20) << "start " << start;
    }
    // One request is the direct post above and the other the first resume; a note that outlived
    // its payment would make it three.
    EXPECT_EQ(RequestsTo("/apix/invite_claim_reward").size(), 2u);
    EXPECT_EQ(RequestsTo("/apix/user_ref_claim").size(), 2u);
}

TEST_F(InviteOnline, ARefusedClaimIsNotAskedAgain) {
    SetGems(0);
    InviteManager::NoteReferralClaim(DataLoginUtils::ReferralCode());
    InviteManager::NoteInviteClaim("[12345]");
    for (int start = 0; start < 2; ++start) {
        InviteManager::ResumeNotedClaims();
        RunFor(1);
    }
    EXPECT_EQ(Gems(), 0);
    // Two resumes but one request each: a refusal has to drop the note just as a payment does, or
    // every start would ask again.
    EXPECT_EQ(RequestsTo("/apix/invite_claim_reward").size(), 1u);
    EXPECT_EQ(RequestsTo("/apix/user_ref_claim").size(), 1u);
}

TEST_F(InviteOnline, TheLinksCodeIsKeptUnlessItIsTheirOwn) {
    // The player's own code goes first, while no other has been kept, so wrongly storing it would
    // show at once.
    AppsFlyerManager::Instance()->CheckInvitedByRefCode(Json{{"ref_code", DataLoginUtils::ReferralCode()}});
    EXPECT_EQ(InviteManager::GetInvitedByRefCode(), "");
    AppsFlyerManager::Instance()->CheckInvitedByRefCode(Json{{"ref_code", "0a1b2c3d"}});
    EXPECT_EQ(InviteManager::GetInvitedByRefCode(), "0a1b2c3d");
    EXPECT_EQ(Prefs::GetString(InviteManager::INVITED_BY_DEVICE_KEY), "0a1b2c3d");
}

TEST_F(InviteOnline, AReferralCodeTypedInPaysOnceAndNeverOnesOwn) {
    SetGems(0);
    const auto window = PopupManager::Open<ReferalController>(UIConstants::UIReferal);
    RunFor(0.6f);
    const auto claim = [&](const std::string& code) {
        window->inputReferal->SetText(code);
        Tap("btnClaim");
        RunFor(2);
    };
    claim(DataLoginUtils::ReferralCode());
    EXPECT_EQ(Gems(), 0);
    claim(bob.login["ref_code"].AsString());
    EXPECT_EQ(Gems(), 20);
    // Once the claim is answered its note must be gone, or the next resume would send it again.
    EXPECT_FALSE(Prefs::HasKey(InviteManager::REFERRAL_CLAIM_NOTE_KEY));
    // Typed in again, the server answers the same yes, which pays nothing more.
    const auto again = PopupManager::Open<ReferalController>(UIConstants::UIReferal);
    RunFor(0.6f);
    again->inputReferal->SetText(bob.login["ref_code"].AsString());
    Tap("btnClaim");
    RunFor(2);
    EXPECT_EQ(Gems(), 20);
    // The player's own code, bob's code and bob's code again: each of them reaches the server, and
    // only the second pays.
    EXPECT_EQ(RequestsTo("/apix/user_ref_claim").size(), 3u);
}

}  // namespace
