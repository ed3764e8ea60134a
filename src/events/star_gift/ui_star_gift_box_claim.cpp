/*
 * Flies a star from the point given to SetStartPos to the star bar, or off to the top of the
 * screen, and then closes itself. In the tutorial case the window stays open after the flight and
 * waits for the tutorial button. flyFinish joins the two paths: it is set half a second after the
 * landing and decides whether a tap closes the window or only ends the hint.
 */
#include "events/star_gift/ui_star_gift_box_claim.h"

#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "events/star_gift/star_gift_box_controller.h"
#include "ui/map_view/map_view.h"

namespace {

constexpr float kStartDelay = 0.5f;
constexpr float kFlySeconds = 0.7f;
constexpr float kTurnSeconds = 2;
constexpr float kCloseDelay = 0.5f;
constexpr float kTopOfScreen = 4.5f;

}  // namespace

COMPONENT_FIELDS(UIStarGiftBoxClaim, objMove, iconStar, flareStar, objTut, btnTut);

void UIStarGiftBoxClaim::OnEnable() {
    Base::OnEnable();
    // Clearing first keeps a single handler when the window is enabled more than once.
    btnTut->onClick.RemoveAll(this);
    btnTut->onClick.Add(this, &UIStarGiftBoxClaim::OnClickBtnTut);
    isHasTut = MapView::Restaurant() == 1 && DataManager::GetRestaurantLevels(1) == 1 &&
               DataManager::GetDataRes(1)->Stars() == 1;
    objTut->SetActive(false);
}

void UIStarGiftBoxClaim::SetStartPos(Vec2 worldPosition) {
    objMove->SetPosition(worldPosition);
}

void UIStarGiftBoxClaim::OnShow() {
    Base::OnShow();
    const Ref<StarGiftBoxController> bar = StarGiftBoxController::Instance();
    const bool hasBar = bar && bar->HasBar() && bar->rootScale->IsActiveSelf();
    flareStar->SetActive(false);
    iconStar->SetActive(true);
    // Without a bar the star rises to the top of the screen and goes.
    const Vec2 end = hasBar ? bar->GetStarPos() : Vec2(0, kTopOfScreen);
    if (isHasTut && hasBar) {
        objTut->SetActive(true);
        bar->ShowTutFocus();
    }
    Tween::Sequence()
        .AppendInterval(kStartDelay)
        .Append(Tween::Move(objMove, end, kFlySeconds))
        .OnComplete(Bind([this] {
            flareStar->SetActive(true);
            iconStar->SetActive(false);
            // The bar is looked up again at each later step, since it may have gone during the
            // flight.
            if (const Ref<StarGiftBoxController> target = StarGiftBoxController::Instance()) target->ShowFxStarClaim();
            Tween::Delay(kCloseDelay, Bind([this] {
                             flyFinish = true;
                             // A tap before this point has switched objTut off, so the window
                             // closes here by itself.
                             if (!objTut->IsActiveSelf()) return OnHide();
                             if (const auto target = StarGiftBoxController::Instance()) target->SetCurrentStar();
                         }))
                .SetRealTime()
                .SetTarget(this);
        }))
        .SetTarget(this);
    Tween::Sequence().AppendInterval(kStartDelay).Append(Tween::RotateBy(iconStar, 360, kTurnSeconds)).SetTarget(this);
}

void UIStarGiftBoxClaim::OnClickBtnTut() {
    if (const Ref<StarGiftBoxController> bar = StarGiftBoxController::Instance()) bar->HideTutFocus();
    if (flyFinish) return OnHide();
    objTut->SetActive(false);
}
