#include "server/sync/account_notes.h"
#include "data/rewards/game_rewards.h"
#include "events/popups/event_popup_manager.h"
#include "events/rivals/kitchen_rival_event_manager.h"
#include "events/tournament/event_ct_api_manager.h"
#include "harness/fake_services.h"
#include "server/login/api_server_manager.h"
#include "server/login/data_login_utils.h"
#include "server/online_test.h"
#include "server/sync/data_sync_utils.h"
#include "social/chat/message_help_item.h"
#include "social/guild_quest/guild_quest_manager.h"
#include "social/invites/invite_manager.h"
#include "social/mail/email_manager.h"
#include "social/teams/create_team_controller.h"

namespace {

// Every note of a claim that waits for the server's word, with the keys it writes, noted through its own manager.
struct NoteKind {
    const char* name;
    std::vector<const char*> keys;
    std::function<void(int)> note;
};

std::vector<NoteKind> Kinds() {
    const auto gems = [](int n) { return std::vector<GameRewardItem>{{.type = REWARD_TYPE::GEM, .quantity = n}}; };
    return {{"a mail's gift",
             {EmailManager::PENDING_CLAIMS_KEY},
             [](int n) {
                 EmailData mail;
                 mail.id = n;
                 mail.email_type = EMAIL_TYPE::GIFT;
                 mail.gift = R"([{"type":1,"quantity":7}])";
                 EmailManager::BeginClaim(mail);
             }},
            {"a confirmed forced set",
             {EmailManager::NOTED_FORCE_SET_KEY},
             [](int n) {
                 EmailData mail;
                 mail.id = n;
                 mail.email_type = EMAIL_TYPE::FORCESET;
                 EmailManager::BeginForceSet(mail);
             }},
            {"a forced set applied",
             {EmailManager::APPLIED_FORCE_SET_KEY, EmailManager::UNREPORTED_FORCE_SET_KEY},
             [](int n) { EmailManager::MarkForceSetApplied(n); }},
            {"a team quest's reward",
             {GuildQuestManager::CLAIM_NOTES_KEY, GuildQuestManager::CLAIM_IDS_KEY},
             [gems](int n) { GuildQuestManager::NoteClaim(n, gems(n)); }},
            {"a tournament's reward",
             {EventCT::APIManager::claimNotes},
             [](int n) { EventCT::APIManager::NoteClaim(n, R"([{"type":1,"quantity":5}])", "REWARD_EVENT_CT"); }},
            {"a tournament's join reward",
             {EventCT::APIManager::joinClaimNotes},
             [](int n) { EventCT::APIManager::NoteJoinClaim(n, R"([{"type":1,"quantity":5}])"); }},
            {"a rival race's gift",
             {KitchenRival::EventManager::CLAIM_NOTES_KEY},
             [gems](int n) { KitchenRival::EventManager::NoteClaim(n, GameRewards{gems(n)}, 1); }},
            {"a team gift",
             {MessageNewResItem::CLAIM_NOTE_KEY},
             [](int n) { Prefs::SetString(MessageNewResItem::CLAIM_NOTE_KEY, Format("[{}]", n)); }},
            {"an event popup's reward",
             {EventPopupManager::KEY_CLAIMS},
             [](int n) { EventPopupManager::NoteClaim(n, Format("code{}", n), R"([{"type":1,"quantity":10}])"); }},
            {"an invite's reward",
             {InviteManager::INVITE_CLAIM_NOTE_KEY},
             [](int n) { InviteManager::NoteInviteClaim(Format("[{}]", n)); }},
            {"a referral's reward",
             {InviteManager::REFERRAL_CLAIM_NOTE_KEY},
             [](int n) { InviteManager::NoteReferralClaim(Format("code{}", n)); }},
            {"a team founding's gems", {CreateTeamController::FOUNDING_NOTE_KEY}, [](int n) {
                 Prefs::SetInt(CreateTeamController::FOUNDING_NOTE_KEY, n);
             }}};
}

std::vector<std::string> Texts(const NoteKind& kind) {
    std::vector<std::string> texts;
    for (const char* key : kind.keys) texts.push_back(Prefs::HasKey(key) ? Prefs::Describe(key) : "<none>");
    return texts;
}

class AccountNotesTest : public OnlineTest {
protected:
    // The account whose notes the device holds now. The tests stop in the frame of a login's reply: from then on the
    // managers ask the server about the notes that came back, and settle these made-up ones.
    static int Owner() { return Prefs::GetInt("account_notes_owner"); }
    void LogOut(int signedOut) {
        APIServerManager::Instance()->DoLogOut();
        ASSERT_TRUE(RunUntil([signedOut] { return Owner() != 0 && Owner() != signedOut; }));
    }
    void SignInAgain(const std::string& name, int account) {
        AnswerDialogs(name);
        APIServerManager::Instance()->LoginByFacebook();
        ASSERT_TRUE(RunUntil([account] { return Owner() == account; }));
    }
};

// Each note belongs to the account that made it: a logout holds it aside, the next account on the device sees none of
// it and keeps its own, a pull of the save keeps it, and it is back as it was when its account signs in here again.
TEST_F(AccountNotesTest, EveryClaimNoteFollowsItsAccountThroughALogoutAndAnotherAccount) {
    const std::vector<NoteKind> kinds = Kinds();
    for (const NoteKind& kind : kinds) {
        for (const char* key : kind.keys) EXPECT_TRUE(AccountNotes::IsNote(key)) << key;
    }
    // An older save's single mail note, and the popups paid to the account.
    for (const char* key :
         {EmailManager::PENDING_CLAIM_KEY, EmailManager::PENDING_CLAIM_IDS_KEY, EventPopupManager::KEY_CLAIMED}) {
        EXPECT_TRUE(AccountNotes::IsNote(key)) << key;
    }
    LogIn();
    SignIn("Ann");
    const int ann = DataLoginUtils::SyncUserId();
    std::vector<std::vector<std::string>> annNotes;
    for (size_t i = 0; i < kinds.size(); ++i) {
        kinds[i].note(static_cast<int>(10 + i));
        annNotes.push_back(Texts(kinds[i]));
        EXPECT_NE(annNotes.back()[0], "<none>") << kinds[i].name;
    }
    // A pull of the account's own save.
    DataSyncUtils::SaveData(R"({"cr_i":"{\"pg\":12}"})");
    for (size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(Texts(kinds[i]), annNotes[i]) << kinds[i].name;

    LogOut(ann);
    const int other = Owner();
    std::vector<std::vector<std::string>> otherNotes;
    for (size_t i = 0; i < kinds.size(); ++i) {
        for (const std::string& text : Texts(kinds[i])) EXPECT_EQ(text, "<none>") << kinds[i].name;
        kinds[i].note(static_cast<int>(40 + i));
        otherNotes.push_back(Texts(kinds[i]));
    }

    SignInAgain("Ann", ann);
    for (size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(Texts(kinds[i]), annNotes[i]) << kinds[i].name;

    // The device's own account comes back with its own notes, and none of the first one's.
    LogOut(ann);
    if (Owner() == other) {
        for (size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(Texts(kinds[i]), otherNotes[i]) << kinds[i].name;
    } else {
        for (const NoteKind& kind : kinds) {
            for (const std::string& text : Texts(kind)) EXPECT_EQ(text, "<none>") << kind.name;
        }
    }
}

// A save from before notes were kept by account: its notes are the signed-in account's, and stay with it.
TEST_F(AccountNotesTest, AnOlderSavesNotesAreTheSignedInAccounts) {
    LogIn();
    const int first = DataLoginUtils::SyncUserId();
    Prefs::DeleteKey("account_notes_owner");
    Prefs::SetString(EmailManager::PENDING_CLAIM_KEY, R"({"id":4,"email_type":1})");
    AccountNotes::Follow(first);
    EXPECT_EQ(Prefs::GetString(EmailManager::PENDING_CLAIM_KEY), R"({"id":4,"email_type":1})");
    AccountNotes::Follow(first + 100);
    EXPECT_FALSE(Prefs::HasKey(EmailManager::PENDING_CLAIM_KEY));
    AccountNotes::Follow(first);
    EXPECT_EQ(Prefs::GetString(EmailManager::PENDING_CLAIM_KEY), R"({"id":4,"email_type":1})");
}

}  // namespace
