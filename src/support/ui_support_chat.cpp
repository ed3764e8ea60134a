/*
 * Shows the support conversation as a list of rows and sends what the player types. Fill rebuilds
 * the whole list from SupportDesk by cloning two hidden template rows, and runs on each show and
 * after a message or a request for a human goes through. SupportDesk holds the history and the
 * conversation's settings; the window itself keeps only counted_, which pairs its WindowOpened and
 * WindowClosed calls.
 */
#include "support/ui_support_chat.h"

#include "support/support_desk.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/widgets/wire_button.h"

COMPONENT_FIELDS(UISupportChat, listMessages, rowPlayer, rowDesk, input, btnSend, btnHuman, txtNotice);

namespace {

constexpr int kShownMessages = 30;

}  // namespace

void UISupportChat::InitBtnEvents() {
    WireButton(btnSend, this, &UISupportChat::OnClickSend);
    WireButton(btnHuman, this, &UISupportChat::OnClickHuman);
    // Clears this window's earlier handler first, so that wiring the events again does not send a
    // line twice on one submit.
    input->onSubmit.RemoveAll(this);
    input->onSubmit.Add(this, [this](const std::string&) { OnClickSend(); });
}

void UISupportChat::OnShow() {
    Base::OnShow();
    // A repeated OnShow reports no second opening, and OnHideAnimation reports a closing only
    // after an opening, so the two calls stay paired.
    if (!std::exchange(counted_, true)) SupportDesk::WindowOpened();
    const SupportDesk::ConversationConfig& config = SupportDesk::Conversation();
    btnHuman->SetActive(config.intent == SupportDesk::Intent::HumanSupport ||
                        config.alwaysShowHumanSupportButtonInBotPage);
    txtNotice->SetActive(false);
    Fill();
}

void UISupportChat::OnHideAnimation(Action onHideDone) {
    if (std::exchange(counted_, false)) SupportDesk::WindowClosed();
    Base::OnHideAnimation(std::move(onHideDone));
}

void UISupportChat::Fill() {
    for (const Ref<Node>& row : listMessages->Children()) {
        // The templates live in the same list as their clones and must survive, or AddRow would
        // have nothing to copy.
        if (row != rowPlayer && row != rowDesk) Destroy(row);
    }
    rowPlayer->SetActive(false);
    rowDesk->SetActive(false);
    const SupportDesk::ConversationConfig& config = SupportDesk::Conversation();
    // The conversation's own welcome wins over the story node's, and the general one covers all
    // other nodes.
    const std::string welcome = !config.welcomeMessage.empty() ? config.welcomeMessage
                                : config.storyNode == "rate message"
                                    ? I18nExtension::GetTextI18n("Support/welcome_rate")
                                : config.storyNode == "miss key" ? I18nExtension::GetTextI18n("Support/welcome_key")
                                                                 : I18nExtension::GetTextI18n("Support/welcome");
    AddRow(false, welcome);
    const std::vector<SupportDesk::Message> history = SupportDesk::History();
    // With 45 messages this is 15, so messages 15 to 44 get rows. The size test also keeps the
    // unsigned subtraction from wrapping when there are fewer than 30.
    const std::size_t from = history.size() > kShownMessages ? history.size() - kShownMessages : 0;
    for (std::size_t index = from; index < history.size(); ++index) {
        AddRow(history[index].from == "player", history[index].text);
    }
    // The newest message stands in view, as in any conversation.
    if (const Ref<ScrollView> list = listMessages->GetComponentInParent<ScrollView>()) {
        // The new rows need their layout first, since the scroll position is relative to the
        // content's height.
        Layout::Rebuild(*listMessages);
        list->SetVerticalPosition(0);
    }
}

void UISupportChat::AddRow(bool fromPlayer, const std::string& text) {
    const Ref<Node> row = Instantiate(fromPlayer ? rowPlayer : rowDesk, listMessages);
    row->SetActive(true);
    row->GetComponentInChildren<Text>()->SetText(text);
}

void UISupportChat::OnClickSend() {
    const std::string text(Strings::Trim(input->GetText()));
    if (text.empty()) return;
    // A refused message stays in the input, so the player can try again without retyping it.
    if (!SupportDesk::Send(text)) {
        txtNotice->SetActive(true);
        return;
    }
    input->SetText("");
    Fill();
}

void UISupportChat::OnClickHuman() {
    if (SupportDesk::AskForHuman()) Fill();
}
