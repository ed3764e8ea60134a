/*
 * Opens the mailbox with four made-up mails, each of a different type. SampleMail builds them, and
 * the window takes the whole list in one call once it is open.
 */
#include "drive/sample.h"
#include "foundation/time/time_utils.h"
#include "social/mail/email_controller.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

namespace {

// Without an expire argument the mail gets an empty expiry; only the first mail below passes one.
std::shared_ptr<EmailData> SampleMail(int id, EMAIL_TYPE type, std::string title, std::string gift,
                                      std::string expire = {}) {
    auto mail = std::make_shared<EmailData>();
    mail->id = id;
    mail->email_type = type;
    mail->title = std::move(title);
    mail->sent_by = "Velmora Team";
    mail->time_send = "2024/06/12 09:30:00";
    mail->content = "Thank you for cooking with us! Here is a little something to keep the kitchen busy.";
    mail->gift = std::move(gift);
    mail->expire_time = std::move(expire);
    // Odd ids count as read: mails 1 and 3 are read, 2 and 4 unread.
    mail->is_read = id % 2;
    return mail;
}

const drive::Sample kEmailBox(UIConstants::UIEmailBox, [] {
    const auto window = PopupManager::Open<EmailController>(UIConstants::UIEmailBox);
    if (!window) return;
    window->emailDetailCtrl->HideNoEmail();
    // The gift is JSON text: a bare array in the first three mails, but an object with a "reward"
    // array in the FORCESET one. The expiry is counted from the server's time, so it lies 30 hours
    // ahead whenever the sample runs.
    window->InitScrollView({
        SampleMail(1, EMAIL_TYPE::GIFT, "A gift of gems",
                   R"([{"type":1,"quantity":25},{"type":0,"quantity":500,"resId":1,"key":2}])",
                   TimeUtils::GetStableServerTime().AddHours(30).ToString("yyyy/MM/dd HH:mm:ss")),
        SampleMail(2, EMAIL_TYPE::IMPORTANT, "New restaurant soon", "[]"),
        SampleMail(3, EMAIL_TYPE::NORMAL, "Welcome, chef!", "[]"),
        SampleMail(4, EMAIL_TYPE::FORCESET, "Your progress is back", R"({"reward":[{"type":1,"quantity":120}]})"),
    });
});

}  // namespace
