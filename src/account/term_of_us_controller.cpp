/*
 * Keeps asking the player to accept the terms until they do. Accepting stores a key, which stops
 * CheckShowTermOfUs from asking again. Every other answer leads back to OnShowTermOfUs, after
 * opening the address if the player chose to read.
 */
#include "account/term_of_us_controller.h"

#include "engine/io/prefs.h"
#include "engine/io/settings.h"
#include "platform/device.h"
#include "platform/dialogs.h"

std::string TermOfUsController::Url_Term() {
    return Settings::Get("link_terms");
}

bool TermOfUsController::CheckShowTermOfUs() {
    // The key's presence counts, not its value, so storing 0 would not bring the dialog back.
    if (Prefs::HasKey(Key_Term)) return false;
    OnShowTermOfUs();
    return true;
}

void TermOfUsController::OnShowTermOfUsAndroid() {
    OnShowTermOfUs();
}

void TermOfUsController::OnShowTermOfUs() {
    // Not cancelable, and reading the terms asks again: the player leaves it only by accepting.
    platform::Dialogs::Show({.title = Terms::Translate("term_of_use_title"),
                             .message = Terms::Translate("term_of_use_msg"),
                             .positive = Terms::Translate("accept_term"),
                             .negative = Terms::Translate("read_term"),
                             .cancelable = false},
                            [](const platform::DialogAnswer& answer) {
                                if (answer.Accepted()) return OnClickAccept();
                                if (answer.button == platform::DialogAnswer::Button::Negative) return OnClickReadTerm();
                                // Reached when the dialog ends with neither button, so that
                                // closing it another way does not get round the question.
                                OnShowTermOfUs();
                            });
}

void TermOfUsController::OnClickAccept() {
    Prefs::SetInt(Key_Term, 1);
}

void TermOfUsController::OnClickReadTerm() {
    platform::Device::Get().OpenUrl(Url_Term());
    OnShowTermOfUs();
}
