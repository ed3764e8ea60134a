#pragma once

#include "engine/engine.h"
#include "engine/render/text.h"
#include "events/happiness/table_happiness.h"
#include "ui/popups/ui_pop_windows.h"

#include "engine/ui/input_field.h"

// A task done by writing a few words, which are neither stored nor sent.
class HappinessInputController : public UIPopWindows {
    COMPONENT(HappinessInputController, UIPopWindows);

    using UIPopWindows::Init;
    void Init(const HappinessData& task, Action onDone);
    void OnValueChanged();
    void OnValidInputField();
    void OnClickBtnDone();

    // Keeps letters, digits and white space, in order.
    static std::string Filter(std::string_view text);

    HappinessData data;
    Action onDoneCallBack;
    Ref<Text> txtContent;
    Ref<InputField> inputField;
    Ref<Button> btnDone;
    Ref<Node> btnDoneDis;

protected:
    void Start() override;
};
