/*
 * Keeps an event for each key and, once a frame, raises those whose key was released. Registration
 * fills the map that Update walks; key names are built only for the error text.
 */
#include "foundation/input/input_controller.h"

#include "foundation/diagnostics/exception_man.h"
#include "foundation/utilities/input.h"

namespace Vostrel {
namespace {

std::string KeyName(Key key) {
    constexpr std::string_view kNamedKeys[] = {"Back",  "Enter",   "Backspace", "Delete", "Tab",  "Space",
                                               "Left",  "Right",   "Up",        "Down",   "Home", "End",
                                               "Shift", "Control", "Alt",       "Plus",   "Minus"};
    // Stops the build when a key is added before A without a name here.
    static_assert(std::size(kNamedKeys) == static_cast<size_t>(Key::A));
    const auto after = [&](Key first) { return static_cast<int>(key) - static_cast<int>(first); };
    // The groups are tested from the highest down, so each test needs only a lower bound: four
    // keys after F1 gives "F5".
    if (key >= Key::F1) return Format("F{}", 1 + after(Key::F1));
    if (key >= Key::Digit0) return Format("Digit{}", after(Key::Digit0));
    if (key >= Key::A) return {static_cast<char>('A' + after(Key::A))};
    return std::string(kNamedKeys[after(Key::Back)]);
}

}  // namespace

COMPONENT_FIELDS(InputController);

void InputController::RegisterOnKeyUpAction(Key key, const Action& act, bool isRegister) {
    if (!act) throw ExceptionMan::GetException("cant register act null for key: " + KeyName(key));
    if (isRegister) {
        onKeyUpActions_[key].Add(act);
    } else if (onKeyUpActions_.contains(key)) {
        onKeyUpActions_[key].Remove(act);
    }
}

void InputController::Update() {
    // Releases in such a frame are skipped, not saved for later.
    if (!Utilities::ActiveEventSystem()) return;
    for (const auto& [key, actions] : onKeyUpActions_) {
        if (Input::KeyReleased(key)) actions.Raise();
    }
}

}  // namespace Vostrel
