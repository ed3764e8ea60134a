/*
 * Edits UTF-8 text for the one field that has the keyboard, with a caret counted in bytes and a
 * selection that is either everything or nothing. Typing, deleting and SetText go through Replace,
 * which filters the new part, moves the caret, shows the result and then raises onValueChanged.
 * The fields share the static focus, so taking it first ends the edit of the former holder.
 */
#include "engine/ui/input_field.h"

#include "engine/core/clock.h"
#include "engine/core/fresh_start.h"
#include "engine/core/strings.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/input_field_edit.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 3;
constexpr Color kSelectionColor{0.2f, 0.6f, 1, 0.35f};

Ref<InputField> focused;
// Of the focused field.
bool playerEdit = false;

const FreshStart::Hook forgetFocus(
    [] {
        focused = nullptr;
        playerEdit = false;
    },
    FreshStart::Phase::Engine);

bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

// Steps back over UTF-8 continuation bytes to a lead byte, so that an edit does not split a code
// point. In the bytes 61 C3 A9 it goes from 3 to 1; at 0 it stays.
std::size_t CharacterBefore(const std::string& text, std::size_t at) {
    while (at > 0 && IsContinuation(text[--at])) {
    }
    return at;
}

std::size_t CharacterAfter(const std::string& text, std::size_t at) {
    // At the end this reads the string's terminating null, which is no continuation byte, so the
    // result stops at text.size().
    while (at < text.size() && IsContinuation(text[++at])) {
    }
    return at;
}

}  // namespace

COMPONENT_FIELDS(InputField, text, label, Optional(placeholder), characterLimit, multiline, accepts);

InputField* InputField::Focused() {
    return focused;
}

bool FocusedFieldEditedByPlayer() {
    return focused && playerEdit;
}

void InputField::SetText(std::string_view value) {
    Replace(0, text.size(), value);
}

void InputField::SetTextWithoutNotify(std::string_view value) {
    text = Acceptable(value, "", 0);
    MoveCaret(text.size());
    ShowText();
}

void InputField::Focus() {
    if (IsFocused() || !IsActiveAndEnabled()) return;
    if (focused) focused->Unfocus();
    focused = this;
    playerEdit = false;
    MoveCaret(text.size());
}

void InputField::Unfocus() {
    if (!IsFocused()) return;
    // Cleared before the event, so that a handler sees no focused field and a nested Unfocus
    // returns at once.
    focused = nullptr;
    if (caretImage_) caretImage_->SetEnabled(false);
    onEndEdit.Raise(text);
}

void InputField::SelectAll() {
    Focus();
    // Set after Focus, whose MoveCaret clears it.
    allSelected_ = !text.empty();
}

void InputField::TypeText(std::string_view typed) {
    playerEdit = true;
    Replace(allSelected_ ? 0 : caret_, allSelected_ ? text.size() : caret_, typed);
}

void InputField::PressKey(Key key) {
    // Back must not count as an edit, or the press itself would change what
    // FocusedFieldEditedByPlayer answers.
    if (key != Key::Back) playerEdit = true;
    if (allSelected_ && (key == Key::Backspace || key == Key::Delete)) return SetText("");
    switch (key) {
        case Key::Backspace:
            return Replace(CharacterBefore(text, caret_), caret_, "");
        case Key::Delete:
            return Replace(caret_, CharacterAfter(text, caret_), "");
        case Key::Left:
            return MoveCaret(allSelected_ ? 0 : CharacterBefore(text, caret_));
        case Key::Right:
            return MoveCaret(allSelected_ ? text.size() : CharacterAfter(text, caret_));
        case Key::Home:
            return MoveCaret(0);
        case Key::End:
            return MoveCaret(text.size());
        case Key::A:
            if (Input::KeyHeld(Key::Control)) SelectAll();
            return;
        case Key::Enter:
            if (multiline) return TypeText("\n");
            onSubmit.Raise(text);
            return Unfocus();
        default:
            return;
    }
}

void InputField::OnPointerDown(const Pointer& pointer) {
    if (!RespondsToInput()) return;
    if (!IsFocused()) {
        Focus();
        // Set after Focus, which resets it. This first tap leaves the caret at the end; a later
        // one moves it to the finger.
        playerEdit = true;
        return;
    }
    playerEdit = true;
    MoveCaret(std::min(label->CaretAt(pointer.In(label->node())), text.size()));
}

void InputField::OnEnable() {
    Control::OnEnable();
    ShowText();
}

void InputField::OnDisable() {
    Control::OnDisable();
    Unfocus();
}

void InputField::LateUpdate() {
    if (IsFocused() && !IsInteractable()) Unfocus();
    if (IsFocused()) ShowCaret();
}

// Picks from `added` what may join `kept` at byte `at`. An empty decimal field given "-1.2.3" gets
// "-1.23": the exchange lets one point through, and a minus passes only at the very start.
std::string InputField::Acceptable(std::string_view added, const std::string& kept, std::size_t at) const {
    bool mayAddPoint = accepts == InputContent::Decimal && kept.find('.') == std::string::npos;
    std::u32string accepted;
    for (const char32_t c : Strings::ToCodePoints(added)) {
        const bool isSign = c == '-' && at == 0 && accepted.empty() && !kept.starts_with('-');
        const bool fits = accepts == InputContent::Any
                              ? c >= ' ' || (multiline && c == '\n')
                              : (c >= '0' && c <= '9') || isSign || (c == '.' && std::exchange(mayAddPoint, false));
        if (fits) accepted += c;
    }
    const std::string result = Strings::FromCodePoints(accepted);
    if (characterLimit <= 0) return result;
    // Only the room that the kept text leaves is filled: a limit of 10 with 8 kept takes 2 more.
    // The clamp covers a kept text that is already too long.
    return Strings::Substring(result, 0, std::max(0, characterLimit - Strings::Length(kept)));
}

// Swaps the bytes from `from` up to `to` for the accepted part of `added`. In a decimal field with
// "12.5", replacing 1 to 2 by "7x" gives "17.5" and puts the caret at 2.
void InputField::Replace(std::size_t from, std::size_t to, std::string_view added) {
    std::string edited = text.substr(0, from) + text.substr(to);
    const std::string accepted = Acceptable(added, edited, from);
    edited.insert(from, accepted);
    // Comes before the early return, so that an edit that changes nothing still drops the
    // selection and restarts the blink.
    MoveCaret(from + accepted.size());
    if (edited == text) return;
    text = edited;
    ShowText();
    onValueChanged.Raise(edited);
}

void InputField::MoveCaret(std::size_t to) {
    caret_ = to;
    allSelected_ = false;
    caretMovedAt_ = Clock::UnscaledTime();
}

void InputField::ShowText() {
    if (placeholder) placeholder->SetActive(text.empty());
    if (!label) return;
    label->richText = false;
    label->wrap = multiline;
    label->SetText(text);
}

void InputField::ShowCaret() {
    if (!caretImage_) {
        caretImage_ = Node::Create("caret", label->node())->AddComponent<Image>();
        caretImage_->takesTaps = false;
    }
    const Rect selection = label->TextBounds();
    Node& caret = caretImage_->node();
    const Vec2 size = allSelected_ ? selection.Size() : Vec2{kCaretWidth, label->FittedFontSize()};
    if (caret.Size() != size) caret.SetSize(size);
    caret.SetLocalPosition(allSelected_ ? selection.Center() : label->CaretPosition(caret_));
    caretImage_->color = allSelected_ ? kSelectionColor : label->color;
    // Lit for the first half of each second since the last move: moved at 10.0, it shows at 10.3
    // and is hidden at 10.7. A selection does not blink.
    caretImage_->SetEnabled(allSelected_ || std::fmod(Clock::UnscaledTime() - caretMovedAt_, 1.0) < 0.5);
}

}  // namespace engine
