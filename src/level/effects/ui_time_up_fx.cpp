/*
 * Runs one sequence per word, a one-second bounce to its place and then a one-second fade.
 */
#include "level/effects/ui_time_up_fx.h"

#include "foundation/utilities/utilities.h"

COMPONENT_FIELDS(UITimeUpFx, imgTimeText, imgUpText, timeTextPosStart, timeTextPosEnd, upTextPosStart, upTextPosEnd);

namespace {

Tween BounceInAndFade(Ref<Graphic> word, float fromX, float toX) {
    // An earlier run leaves the word faded out, so alpha and position are reset first.
    word->SetAlpha(1);
    Utilities::SetAnchoredPos_X(word->node(), fromX);
    return Tween::Sequence()
        .Append(Tween::MoveAnchoredX(word->node(), toX, 1).SetEase(Ease::OutBounce))
        .Append(Tween::Fade(word, 0, 1))
        .SetTarget(word);
}

}  // namespace

void UITimeUpFx::PlayAnimText(Action onFinish) {
    BounceInAndFade(imgTimeText, timeTextPosStart, timeTextPosEnd);
    // Both sequences last two seconds, so the second one reports for both.
    BounceInAndFade(imgUpText, upTextPosStart, upTextPosEnd).OnComplete(onFinish);
}
