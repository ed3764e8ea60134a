#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "platform/dialogs.h"

// Stands in for the operating system's alerts and prompts. It is not one of the popup manager's windows, because it
// must also show before any content has loaded, and above everything.
class SystemDialog : public Component {
    COMPONENT(SystemDialog, Component);

    // The presenter of platform::Dialogs.
    static void Present(const platform::Dialog& dialog, platform::Dialogs::Reply reply);
    // While one shows, the back key is its own.
    static bool IsShowing();
    // Raised as each dialog comes up, for a running level to pause behind it.
    static inline Event<> onPresented;
    static inline const engine::FreshStart::Keep atLaunch{onPresented};

    Ref<Text> txtTitle;
    Ref<Text> txtMessage;
    Ref<InputField> inputText;
    Ref<Button> btnPositive;
    Ref<Button> btnNegative;
    Ref<Text> txtPositive;
    Ref<Text> txtNegative;
    Ref<Button> btnThird;
    Ref<Button> btnFourth;
    Ref<Text> txtThird;
    Ref<Text> txtFourth;

private:
    void Show(const platform::Dialog& dialog, platform::Dialogs::Reply reply);
    void Answer(platform::DialogAnswer::Button button);

    platform::Dialogs::Reply reply_;
};
