/*
 * Slides elements by hideDistance along one axis and back with a tween. Enabled elements sit in a
 * shared static list, which GoAll searches by tag to call Go on each match. Go keeps the hiding
 * state and the resting position that a later show returns to.
 */
#include "app/map_widgets/go_hide.h"

namespace MapSupporter {

COMPONENT_FIELDS(GoHide, hideDistance, hideTime, defaultNavigation, theTags);

void GoHide::GoAll(const std::string& tag, bool is_hide, float delay, const Action& on_done) {
    // Captures by value because a delayed show runs after GoAll has returned; it then goes through
    // the elements enabled at that moment.
    const Action slide = [tag, is_hide] {
        for (GoHide* element : list) {
            if (!element->theTags.empty() && Strings::Contains(element->theTags, tag)) element->Go(is_hide);
        }
    };
    if (is_hide || delay <= 0) slide();
    if (delay > 0) Tween::Delay(delay, is_hide ? on_done : slide);
}

void GoHide::Go(bool is_hide) {
    if (isHiding == is_hide) return;
    isHiding = is_hide;
    lean.Kill();
    // Read only on hiding. A show gets past the check above only after a hide, so it always finds
    // a position here.
    if (is_hide) originalPos = node().Position();

    const float distance = is_hide ? hideDistance : 0;
    switch (defaultNavigation) {
        case Navigation::Right:
            lean = Tween::MoveX(node(), originalPos.x + distance, hideTime);
            break;
        case Navigation::Left:
            lean = Tween::MoveX(node(), originalPos.x - distance, hideTime);
            break;
        case Navigation::Up:
            lean = Tween::MoveY(node(), originalPos.y + distance, hideTime);
            break;
        case Navigation::Down:
            lean = Tween::MoveY(node(), originalPos.y - distance, hideTime);
            break;
        case Navigation::None:
            return Log::Error(Format("not implemented: {}", EnumName(defaultNavigation)));
    }
    lean.SetEase(LEAN_TYPE);
}

}  // namespace MapSupporter
