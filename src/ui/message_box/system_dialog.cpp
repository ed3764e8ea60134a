/*
 * Shows an alert or prompt drawn by the game and passes the player's answer back through the reply
 * it was given. Present picks a template, creates the dialog and fills it through Show. Buttons,
 * the back key and a submitted text all end in Answer, which replies and then destroys the
 * dialog's node.
 */
#include "ui/message_box/system_dialog.h"

#include "engine/core/fresh_start.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/wire_button.h"

COMPONENT_FIELDS(SystemDialog, txtTitle, txtMessage, inputText, btnPositive, btnNegative, txtPositive, txtNegative,
                 Optional(btnThird), Optional(btnFourth), Optional(txtThird), Optional(txtFourth));

namespace {

using Choice = platform::DialogAnswer::Button;

// Nothing here clears this after an answer: IsShowing relies on the reference comparing equal to
// null once its node is destroyed.
Ref<SystemDialog> showing;
const FreshStart::Keep atLaunch{showing};

Ref<Node> Instantiate(const char* look) {
    if (const Ref<PopupManager> popups = PopupManager::Instance()) return popups->LoadInResources(look);
    // Before the managers, as for a copy of the game that may not use the data folder: on a canvas of its own.
    const Ref<Node> canvas = Node::Create("SystemDialogs");
    canvas->AddComponent<Canvas>();
    Scenes::Persist(*canvas);
    return Templates::Instantiate(look, *canvas);
}

}  // namespace

void SystemDialog::Present(const platform::Dialog& dialog, platform::Dialogs::Reply reply) {
    // A dialog of four buttons needs a wider window.
    showing = Instantiate(dialog.third.empty() ? "System/SystemDialog" : "System/SystemDialogWide")
                  ->GetComponent<SystemDialog>();
    showing->Show(dialog, reply);
    // Comes after Show, so that listeners find the dialog already filled.
    onPresented.Raise();
}

bool SystemDialog::IsShowing() {
    return showing != nullptr;
}

void SystemDialog::Show(const platform::Dialog& dialog, platform::Dialogs::Reply reply) {
    reply_ = reply;
    txtTitle->SetText(dialog.title);
    txtMessage->SetText(dialog.message);
    txtPositive->SetText(dialog.positive);
    txtNegative->SetText(dialog.negative);
    btnNegative->SetActive(!dialog.negative.empty());
    WireButton(btnPositive, this, [this] { Answer(Choice::Positive); });
    WireButton(btnNegative, this, [this] { Answer(Choice::Negative); });
    // Only a template that has this button gets here, and even then an empty caption hides it.
    if (btnThird) {
        txtThird->SetText(dialog.third);
        btnThird->SetActive(!dialog.third.empty());
        WireButton(btnThird, this, [this] { Answer(Choice::Third); });
    }
    if (btnFourth) {
        txtFourth->SetText(dialog.fourth);
        btnFourth->SetActive(!dialog.fourth.empty());
        WireButton(btnFourth, this, [this] { Answer(Choice::Fourth); });
    }
    // Without this listener the back key gives no answer, and the dialog waits for a button or a
    // submitted text.
    if (dialog.cancelable) Input::onBack.Add(this, [this] { Answer(Choice::Dismissed); });

    inputText->SetActive(dialog.asksForText);
    if (!dialog.asksForText) return;
    inputText->SetText(dialog.initialText);
    inputText->SelectAll();
    // Submitting the text counts as pressing the positive button.
    inputText->onSubmit.Add(this, [this](const std::string&) { Answer(Choice::Positive); });
}

void SystemDialog::Answer(Choice button) {
    // The text goes along with each answer, and is read before the node that holds it is
    // destroyed.
    reply_({button, inputText->GetText()});
    Destroy(node());
}
