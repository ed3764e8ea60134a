/*
 * Plays an endless shine on an image: 1.5 seconds of even sweep, then half a second of fading out.
 */
#include "upgrades/screen/ui_upgrade_light_anim.h"

COMPONENT_FIELDS(UIUpgradeLightAnim, startPosX, endPosX, img);

namespace {

constexpr float kSweepSeconds = 1.5f;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void UIUpgradeLightAnim::Start() {
    PlayAnim();
}

// Each pass starts again on the left at full strength.
void UIUpgradeLightAnim::PlayAnim() {
    // A repeated call replaces the running loop, so two sequences never pull at the same image.
    loop_.Kill();
    Node& shine = img->node();
    loop_ = Tween::Sequence()
                .AppendCallback(Bind([this] {
                    // Only x goes back; y keeps its place in the layout.
                    img->node().SetAnchoredPosition({startPosX, img->node().AnchoredPosition().y});
                    img->SetAlpha(1);
                }))
                .Append(Tween::MoveAnchoredX(shine, endPosX, kSweepSeconds).SetEase(Ease::Linear))
                .Append(Tween::Fade(img, 0, kFadeSeconds))
                .SetLoops(-1)
                .SetTarget(this);
}
