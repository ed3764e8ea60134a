// Switched-off bodies of the features in this folder that are not built yet.

#include "progression/navigation/ui_navigation.h"
#include "progression/navigation/ui_unlock_new_rest.h"

COMPONENT_FIELDS(UINavigation);
// No window exists, so callers must be ready for null before they use the result.
Ref<UINavigation> UINavigation::Instance() {
    return nullptr;
}
void UINavigation::ForceHightLightItem(int) {}
void UINavigation::ClickTutDownloadRest() {}
void UINavigation::OpenToMapRestIndex(int) {}
void UINavigation::SetMapIdPlayAnim(int) {}
void UINavigation::ScrollToIndex(int, bool) {}
void UINavigation::ScrollToRest(int) {}
void UINavigation::SetHightLightMapId(int) {}
void UINavigation::AddFocusToItem(int) {}
// Nothing plays, so the callback runs at once; a caller that goes on from it would otherwise wait
// forever.
void UINavigation::PlayAnimKeyUnLockRest(Action completeAction) {
    completeAction();
}
void UINavigation::Download(int, bool) {}
void UINavigation::Download3(int) {}

void UINavigation::DownloadRestaurant(int) {}

COMPONENT_FIELDS(UIUnlockNewRest);
// Ignores its arguments: nothing is stored and neither callback is run.
void UIUnlockNewRest::Init(int, const GameRewards&, Action, Action) {}
