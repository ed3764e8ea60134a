#pragma once

#include "engine/engine.h"
#include "engine/render/text.h"
#include "foundation/singletons/singleton.h"

// The piggy bank's button on the map, with its amount, countdown and the gems that the last win added.
class GemPackBtn : public Singleton<GemPackBtn> {
    COMPONENT(GemPackBtn, Singleton<GemPackBtn>);

    void OnClickGemPackBtn(const Action& onHide = {});
    void PlayAddEffect();

    Ref<Button> btnPack;
    Ref<Text> txtQuantity;
    Ref<Text> txtTime;
    Ref<Node> timeBar;
    Ref<Text> txtAddAmount;
    Ref<Node> gemEffectRect;

protected:
    void OnEnable() override;

private:
    Tween rise;
};
