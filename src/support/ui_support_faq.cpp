/*
 * Lists the bundled questions under their section headings and shows one answer at a time. Load
 * parses the content once, and Fill clones rows from it whenever the window shows, either for
 * every section or for the one question that SupportDesk names. Find, the rows and ShowAnswer work
 * on references into that static content.
 */
#include "support/ui_support_faq.h"

#include "support/ai_help_service_manager.h"
#include "support/support_desk.h"
#include "ui/widgets/wire_button.h"

COMPONENT_FIELDS(UISupportFAQ, listQuestions, rowSection, rowQuestion, txtQuestion, txtAnswer, btnChat);

const UISupportFAQ::Content& UISupportFAQ::Load() {
    static const Content content = [] {
        // A missing resource gives empty content, which stays for the rest of the run because the
        // static is initialised once.
        const std::optional<std::string> text = Resources::LoadText(kContent);
        return text ? ParseJson<Content>(*text) : Content{};
    }();
    return content;
}

const UISupportFAQ::Faq* UISupportFAQ::Find(const std::string& id) {
    for (const Section& section : Load().sections) {
        for (const Faq& faq : section.faqs) {
            if (faq.id == id) return &faq;
        }
    }
    return nullptr;
}

void UISupportFAQ::InitBtnEvents() {
    WireButton(btnChat, this, [this] {
        const SupportDesk::ConversationConfig config = SupportDesk::Faq().conversation;
        // The conversation opens before this closes, so the desk's screen stays open between them.
        SupportDesk::ShowConversation(config);
        OnClickBtnClose();
    });
    // Read when the events are wired, not on each show.
    btnChat->SetActive(SupportDesk::Faq().showConversationAlways);
}

void UISupportFAQ::OnShow() {
    Base::OnShow();
    if (!std::exchange(counted_, true)) SupportDesk::WindowOpened();
    Fill();
}

void UISupportFAQ::OnHideAnimation(Action onHideDone) {
    if (std::exchange(counted_, false)) SupportDesk::WindowClosed();
    Base::OnHideAnimation(std::move(onHideDone));
}

void UISupportFAQ::Fill() {
    for (const Ref<Node>& row : listQuestions->Children()) {
        if (row != rowSection && row != rowQuestion) Destroy(row);
    }
    rowSection->SetActive(false);
    rowQuestion->SetActive(false);
    // An id that matches no question gives null, just as an empty id does, and the full list
    // appears.
    const Faq* single = SupportDesk::SingleFaq().empty() ? nullptr : Find(SupportDesk::SingleFaq());
    const Faq* first = single;
    for (const Section& section : Load().sections) {
        // Questions are compared by address, which works because single points into the same
        // content. With sections {a, b} and {c} and single at c, the first section gets no heading
        // and the second lists c alone.
        if (single && std::ranges::none_of(section.faqs, [&](const Faq& faq) { return &faq == single; })) continue;
        const Ref<Node> heading = Instantiate(rowSection, listQuestions);
        heading->SetActive(true);
        heading->GetComponentInChildren<Text>()->SetTerm(section.title);
        for (const Faq& faq : section.faqs) {
            if (single && &faq != single) continue;
            if (!first) first = &faq;
            const Ref<Node> row = Instantiate(rowQuestion, listQuestions);
            row->SetActive(true);
            row->GetComponentInChildren<Text>()->SetTerm(faq.question);
            // The captured faq belongs to Load's static content, so it outlives the row and its
            // button.
            WireButton(row->GetComponent<Button>(), this, [this, &faq] { ShowAnswer(faq); });
        }
    }
    // The question asked for, or else the first one listed, is answered at once. With no questions
    // the two texts stay as they were.
    if (first) ShowAnswer(*first);
}

void UISupportFAQ::ShowAnswer(const Faq& faq) {
    txtQuestion->SetTerm(faq.question);
    txtAnswer->SetTerm(faq.answer);
}
