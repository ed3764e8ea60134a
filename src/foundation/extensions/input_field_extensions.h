#pragma once

#include "engine/engine.h"

// The field of a name or a short message.
class PlainInputFieldExtension : public InputField {
    COMPONENT(PlainInputFieldExtension, InputField);

    void SelectAllText() { SelectAll(); }
};

// The field of a chat.
class RichInputFieldExtension : public InputField {
    COMPONENT(RichInputFieldExtension, InputField);

    // A desktop has no keyboard on the screen: the field itself stands for it while it is being typed in.
    InputField* GetTouchScreenKeyboard() { return IsFocused() ? this : nullptr; }
};
