#pragma once

#include <string>

#include "engine/ui/control.h"
#include "engine/ui/input.h"
#include "engine/ui/pointer.h"

namespace engine {

class Image;
class Text;

ENUM(InputContent, Any, Integer, Decimal);

/// Text that the player edits, shown in the Text named "label"; the node "placeholder" shows while it is empty. A tap
/// gives it the keyboard. Enter, the back key, a tap elsewhere or being hidden ends the edit.
class InputField : public Control, public PressHandler {
    COMPONENT(InputField, Control);

    Ref<Text> label;
    Ref<Node> placeholder;
    /// In UTF-16 units; 0 for no limit.
    int characterLimit = 0;
    /// Enter then starts a new line.
    bool multiline = false;
    InputContent accepts = InputContent::Any;

    Event<std::string> onValueChanged;
    /// Raised by the enter key, before `onEndEdit`.
    Event<std::string> onSubmit;
    Event<std::string> onEndEdit;

    const std::string& GetText() const { return text; }
    /// Drops what the field does not accept, and raises `onValueChanged` when the text changes.
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);

    void Focus();
    void Unfocus();
    bool IsFocused() const { return Focused() == this; }
    /// The field that has the keyboard, or null.
    static InputField* Focused();
    /// Takes the keyboard with the whole text selected, so that typing replaces it.
    void SelectAll();

    /// What `Input` passes to the focused field.
    void TypeText(std::string_view typed);
    void PressKey(Key key);
    void OnPointerDown(const Pointer& pointer) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    std::string Acceptable(std::string_view added, const std::string& kept, std::size_t at) const;
    void Replace(std::size_t from, std::size_t to, std::string_view added);
    void MoveCaret(std::size_t to);
    void ShowText();
    void ShowCaret();

    std::string text;
    std::size_t caret_ = 0;
    bool allSelected_ = false;
    double caretMovedAt_ = 0;
    Ref<Image> caretImage_;
};

}  // namespace engine
