#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton.h"
#include "social/mail/email_data.h"

struct APIResultBase;
struct MessageData;

// The inbox on the map: it fetches the mails, lights the map's mail dots, and applies a forced data set that asks for
// no confirmation.
class EmailManager : public Singleton<EmailManager> {
    COMPONENT(EmailManager, Singleton<EmailManager>);

public:
    // Kept with the account's notes: the forced sets applied here, those the server has not yet heard of, and the
    // confirmed ones whose confirm was sent and not yet answered, each with its mail and the ids of its sends.
    static constexpr const char* APPLIED_FORCE_SET_KEY = "email_force_set_applied";
    static constexpr const char* UNREPORTED_FORCE_SET_KEY = "email_force_set_unreported";
    static constexpr const char* NOTED_FORCE_SET_KEY = "email_force_set_noted";

    static void HasEmail(const std::vector<std::shared_ptr<EmailData>>& mails, bool& hasNewEmail, bool& hasGemEmail);
    static void SendEmailRead(int emailId, int isForAll, Action onSuccess = {}, Action onFail = {});
    static void DoActionForEmailExtData(const EmailData& mail, const EmailExtData* ext);

    void GetEmailList();
    void CheckHasMail();
    void OnNewMsgEvent(const std::shared_ptr<MessageData>& message);

    // A gift claim is noted on the device before it is sent, and paid with the note's removal in the frame of the
    // server's yes; a claim that a quit cut short is asked again at the next start. Each mail has a note of its own,
    // so that claiming one never loses another's. Each send carries an id kept in the note, and the server's "already
    // claimed" names the send it granted: one of the note's own is this device's yes, another device's pays nothing.
    // An older save's single note, under the first two keys, is read as one mail's note and carried into the third.
    static constexpr const char* PENDING_CLAIM_KEY = "email_claim_pending";
    static constexpr const char* PENDING_CLAIM_IDS_KEY = "email_claim_ids";
    static constexpr const char* PENDING_CLAIMS_KEY = "email_claims_pending";
    // Notes the claim and gives the id of this send; the mail's note keeps the ids of its earlier sends.
    static std::string BeginClaim(const EmailData& mail);
    // What a refusal of the mail's noted claim settles: true when it names one of the note's own sends as the grant.
    // Another device's grant drops the note; a refusal that names none drops it too unless an earlier send of the claim
    // went unanswered (that one may have been the grant), whose note the next start asks about again.
    static bool IsOwnGrant(int mailId, const APIResultBase& refusal);
    // Pays the gift and forgets its note in one frame, and gives what was paid; nothing while the mail has no note, as
    // for a second answer to the same claim.
    static std::optional<GameRewards> PayGift(EmailData& mail);
    // Whether this device paid the mail's gift to the account now logged in since it started, as the start's resend
    // does behind an open window.
    static bool WasPaidHere(int mailId);
    static void DropClaim(int mailId);
    // Asks again for each noted claim.
    static void ResumePendingClaim();

    // Applies a forced set the first time only: a set applied before is skipped whatever the server still lists.
    static bool WasForceSetApplied(int emailId);
    // Tells the server of every applied set it has not confirmed, until it does.
    static void ReportAppliedForceSets();
    // A confirm is noted before it is sent, and gives the id of this send. The server takes a set once, so a confirm
    // whose answer was lost is sent again at the next start, and its "Claimed" that names one of the note's own sends
    // is the yes that was lost: the set is applied then, once.
    static std::string BeginForceSet(const EmailData& mail);
    // Whether the answer to a noted confirm lets the set be applied here; a refusal that names no send of the note
    // drops the note.
    static bool IsForceSetYes(int emailId, const APIResultBase& answer);
    // Recorded in the frame that applies the set: applied, to be reported, and no longer noted.
    static void MarkForceSetApplied(int emailId);
    // Applies the set and loads the map again; nothing for a set applied here before.
    static void ApplyForceSet(const std::shared_ptr<EmailData>& mail);

    std::vector<std::shared_ptr<EmailData>> emailDatas;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
