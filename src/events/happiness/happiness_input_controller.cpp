/*
 * Holds back the done button until the filtered text reaches the task's minimum length. Each
 * change runs OnValueChanged, which first lets OnValidInputField rewrite the text and then counts
 * what is left. Init and Start run the same check, so the buttons are set before anything is
 * typed.
 */
#include "events/happiness/happiness_input_controller.h"

#include "engine/ui/input_field.h"
#include "ui/i18n/i18n_extension.h"

COMPONENT_FIELDS(HappinessInputController, txtContent, inputField, btnDone, btnDoneDis);

std::string HappinessInputController::Filter(std::string_view text) {
    std::u32string kept;
    for (char32_t letter : Strings::ToCodePoints(text)) {
        if (Strings::IsLetter(letter) || Strings::IsDigit(letter) || Strings::IsWhiteSpace(letter))
            kept.push_back(letter);
    }
    return Strings::FromCodePoints(kept);
}

void HappinessInputController::Init(const HappinessData& task, Action onDone) {
    data = task;
    onDoneCallBack = std::move(onDone);
    I18nExtension::SetTextI18n(txtContent, Format("Happiness/content_{}", task.id));
    OnValueChanged();
}

void HappinessInputController::Start() {
    Base::Start();
    btnDone->onClick.Add(this, [this] { OnClickBtnDone(); });
    OnValueChanged();
    inputField->onValueChanged.Add(this, [this](const std::string&) { OnValueChanged(); });
}

void HappinessInputController::OnValidInputField() {
    const std::string kept = Filter(inputField->GetText());
    // Written without notifying, as a notification would call OnValueChanged again from inside
    // itself.
    if (kept != inputField->GetText()) inputField->SetTextWithoutNotify(kept);
}

void HappinessInputController::OnValueChanged() {
    OnValidInputField();
    // With a minimum of 5, "Hi!!!" is cut to "Hi", and 2 code points keep the button off.
    const bool tooShort = Count(Strings::ToCodePoints(inputField->GetText())) < data.min_input_lenght;
    btnDoneDis->SetActive(tooShort);
    btnDone->SetActive(!tooShort);
}

void HappinessInputController::OnClickBtnDone() {
    // The callback is taken out before it runs, so a second press cannot run it again.
    if (const Action done = std::exchange(onDoneCallBack, {})) done();
    Base::OnClickBtnClose();
}
