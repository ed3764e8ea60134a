/*
 * Builds the curved-path tween and hands it back to the caller.
 */
#include "shop/store/fly_controller.h"

Tween FlyController::PlayAnimation(Ref<Node> object, const std::vector<Vec2>& points) {
    return Tween::Path(object, points, kSeconds, PathType::CatmullRom).SetEase(Ease::OutBack);
}
