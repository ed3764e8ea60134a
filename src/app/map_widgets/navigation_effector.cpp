/*
 * Pulses the background's scale from Awake on, and on request grows the matching children of a row
 * from nothing, each a little later than the one before.
 */
#include "app/map_widgets/navigation_effector.h"

namespace MapSupporter {

COMPONENT_FIELDS(NavigationEffector, itemSample, background);

void NavigationEffector::Awake() {
    Tween::Scale(background, background->LocalScale() * 1.2f, 0.3f).SetPingPong();
}

void NavigationEffector::RunShowItemsEffect() {
    if (std::exchange(runed, true)) return;
    const Ref<Node> row = itemSample->Parent();
    float delay = 0;
    // Goes from the last child to the first: of three items the last starts at 0, the middle at
    // 0.1 and the first at 0.2 seconds.
    for (int index = row->ChildCount() - 1; index >= 0; --index) {
        const Ref<Node> item = row->Child(index);
        const std::string& name = item->Name();
        if (!Strings::Contains(name, itemSample->Name()) && !Strings::Contains(name, "CommingSoon")) continue;

        const Ref<CanvasGroup> group = item->GetComponent<CanvasGroup>();
        if (!group) {
            Log::Error(Format("{} has no canvas group", name));
            continue;
        }
        group->alpha = 1;
        // An item already in motion keeps its own tween and takes no slot in the delays.
        if (Tween::IsTweening(item)) continue;
        item->SetLocalScale(0);
        Tween::Scale(item, 1, 0.3f).SetEase(Ease::InOutQuad).SetDelay(delay);
        delay += 0.1f;
    }
}

}  // namespace MapSupporter
