#pragma once

#include "ui/popups/ui_pop_windows.h"

// The support desk's questions and answers, which come with the game: every section, or the one question that a
// help button asks for. The way into the conversation stays at hand.
class UISupportFAQ : public UIPopWindows {
    COMPONENT(UISupportFAQ, UIPopWindows);

    struct Faq {
        std::string id;
        std::string question;
        std::string answer;
        FIELDS(id, question, answer);
    };
    struct Section {
        std::string title;
        std::vector<Faq> faqs;
        FIELDS(title, faqs);
    };
    struct Content {
        std::vector<Section> sections;
        FIELDS(sections);
    };
    static constexpr const char* kContent = "support/faq";
    static const Content& Load();
    static const Faq* Find(const std::string& id);

    void InitBtnEvents() override;
    void OnShow() override;
    void OnHideAnimation(Action onHideDone = {}) override;
    void ShowAnswer(const Faq& faq);

    Ref<Node> listQuestions, rowSection, rowQuestion;
    Ref<Text> txtQuestion, txtAnswer;
    Ref<Button> btnChat;

private:
    void Fill();

    bool counted_ = false;
};
