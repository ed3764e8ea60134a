#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton.h"
#include "social/mail/email_data.h"

struct MessageData;

// The inbox on the map: it fetches the mails, lights the map's mail dots, and applies a forced data set that asks for
// no confirmation.
class EmailManager : public Singleton<EmailManager> {
    COMPONENT(EmailManager, Singleton<EmailManager>);

public:
    // Device preferences: the forced sets applied here, and those the server has not yet heard of.
    static constexpr const char* APPLIED_FORCE_SET_KEY = "email_force_set_applied";
    static constexpr const char* UNREPORTED_FORCE_SET_KEY = "email_force_set_unreported";

    static void HasEmail(const std::vector<std::shared_ptr<EmailData>>& mails, bool& hasNewEmail, bool& hasGemEmail);
    static void SendEmailRead(int emailId, int isForAll, Action onSuccess = {}, Action onFail = {});
    static void DoActionForEmailExtData(const EmailData& mail, const EmailExtData* ext);

    void GetEmailList();
    void CheckHasMail();
    void OnNewMsgEvent(const std::shared_ptr<MessageData>& message);

    // A gift claim is noted on the device before it is sent, and paid with the note's removal in the frame of the
    // server's yes; a claim that a quit cut short is asked again at the next start, and the server's "already
    // claimed" then means claimed here and not yet paid.
    static constexpr const char* PENDING_CLAIM_KEY = "email_claim_pending";
    static void BeginClaim(const EmailData& mail);
    // Pays the gift and forgets the note; gives what was paid.
    static GameRewards PayGift(EmailData& mail);
    static void DropClaim();
    static void ResumePendingClaim();

    // Applies a forced set the first time only: a set applied before is skipped whatever the server still lists.
    static bool WasForceSetApplied(int emailId);
    // Tells the server of every applied set it has not confirmed, until it does.
    static void ReportAppliedForceSets();

    std::vector<std::shared_ptr<EmailData>> emailDatas;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ApplyForceSet(const std::shared_ptr<EmailData>& mail);
};
