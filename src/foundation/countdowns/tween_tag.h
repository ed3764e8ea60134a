#pragma once

// The groups in which tweens pause. A plain enumeration, because the engine's tags are numbers:
//     Tween::Delay(1, action).SetTag(TWEEN_TAG::GAMEPLAY);      Tween::PauseTag(TWEEN_TAG::GAMEPLAY);
struct TWEEN_TAG {
    enum Value { GAMEPLAY, TWEEN_TAG_COUNT };
};
