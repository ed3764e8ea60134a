#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton.h"
#include "social/mail/email_data.h"

// The inbox.
class EmailManager : public Singleton<EmailManager> {
    COMPONENT(EmailManager, Singleton<EmailManager>);

    static void HasEmail(const std::vector<std::shared_ptr<EmailData>>& mails, bool& hasNewEmail, bool& hasGemEmail);

    std::vector<std::shared_ptr<EmailData>> emailDatas;
};
