/*
 * Fills in the restaurant's name on the level windows, and slides the map's carousel up and down
 * with two tweens that cancel each other.
 */
#include "progression/carousel/carousel_windows.h"

#include "progression/carousel/level_carousel.h"
#include "progression/rules/api_level_support.h"
#include "ui/i18n/i18n_extension.h"

COMPONENT_FIELDS(PopupSelectLevel, txtNameRestaurant);
COMPONENT_FIELDS(PopupReplayLevel);
COMPONENT_FIELDS(PopupChooseLevel, chooser);

void PopupSelectLevel::OnShow() {
    Base::OnShow();
    SetNameRestaurant();
}

void PopupSelectLevel::SetNameRestaurant() {
    I18nExtension::SetTextI18n(txtNameRestaurant, APILevelSupport::GetNameRestaurant());
}

void PopupChooseLevel::ShowPopupChooseLevel() {
    SetActive(true);
    // A hide still running would pull the same node the other way.
    tweentHide.Kill();
    // The node rises to 100, the carousel is refilled for the current restaurant, and only then
    // does it rise on to 370.
    tweentShow = Tween::Sequence()
                     .Append(Tween::MoveLocal(node(), {0, 100}, 0.8f))
                     .AppendCallback([list = chooser] { list->OnChangeRestaurant(); })
                     .Append(Tween::MoveLocal(node(), {0, 370}, 1))
                     .SetTarget(node())
                     .SetRealTime();
}

// Killing the show midway also drops its refill if that has not run yet. The node stays active at
// height 70.
void PopupChooseLevel::HidePopupChooseLevel() {
    tweentShow.Kill();
    tweentHide = Tween::MoveLocal(node(), {0, 70}, 1).SetRealTime();
}
