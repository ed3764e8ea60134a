#pragma once

#include "engine/engine.h"
#include "engine/render/text.h"
#include "foundation/singletons/singleton.h"

// The piggy bank's button on the map.
class GemPackBtn : public Singleton<GemPackBtn> {
    COMPONENT(GemPackBtn, Singleton<GemPackBtn>);

    void OnClickGemPackBtn(const Action& onHide = {});
    void PlayAddEffect();

    Ref<Text> txtQuantity;
    Ref<Text> txtTime;
    Ref<Node> timeBar;
    Ref<Node> gemEffectRect;
};
