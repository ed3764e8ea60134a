#pragma once

#include "engine/engine.h"

// Ready-made effects on game time. Those that end in _CRT are routines, which the caller starts.
namespace Vostrel::Utilities {

// Both end with the target showing.
Routine Twinkle_CRT(Ref<Node> target, float interval, int times);
Routine Twinkle_CRT(Ref<Image> target, float interval, int times);

// Out and back once. With `checkLeaning` a node that is being tweened is left alone.
void PressEffect(Ref<Node> go, bool checkLeaning = true, int scalePercent = 110, float time = 0.1f);
Tween LeanPunch(Ref<Node> go, float multi, float time);
// A negative `from` is the present alpha.
Tween LeanAlpla(Ref<Image> image, float from, float to, float time);
// Never ends.
Routine LerpColors_CRT(std::vector<Color> colors, float lerpStep, float stepTime, Callback<Color> callback);

// Springs up to `activeScale` (or to the present scale, if that is zero), or shrinks to nothing and stays active.
void ActiveAnimation(Ref<Node> go, bool active, Action onComplete = nullptr, Vec2 activeScale = {}, float time = 0.2f);
// Fades in and then grows to full size, or shrinks a little and stays active.
void ActiveAnimation2(Ref<Node> go, bool active, Action onComplete = nullptr, float time = 0.2f);

// Turns by `step` degrees a frame until it lands on the angle.
Routine RotateToZ_CRT(Ref<Node> transform, int to, int step, Action done);
// Swings right and left, by `dec` degrees less each time.
Routine RotateNewsEffect_CRT(Ref<Node> transform, int startAngle, int step, int dec, Action done);
Routine WriteText_CRT(std::string content, float stepTime, Callback<const std::string&> onUpdate);
// Flies along a quadratic curve in the world, in 1 / `speedScale` seconds.
Routine ArcWorldMove_CRT(Ref<Node> transform, Vec2 mid, Vec2 end, float speedScale, Action onFinish = nullptr);

}  // namespace Vostrel::Utilities
