#pragma once

#include "engine/engine.h"

// The sparkles over an item that has just gone up a level. Its particle layers sort just above the window.
class UpgradeEffectController : public Component {
    COMPONENT(UpgradeEffectController, Component);

    static constexpr const char* kSortingLayer = "UIManager";

    // Layer i takes the order `sortingOrder` + i + 1.
    void Init(int sortingOrder);

    // A full card's look, shared by both kinds of card: the sparkles over it at `sortingOrder`, and its picture that
    // swells and settles on a real-time tween, which ends with `owner`.
    static void PlayFull(const Ref<UpgradeEffectController>& effect, int sortingOrder, const Ref<Image>& picture,
                         Tween& pop, Ref<Object> owner);
    static void HideFull(const Ref<UpgradeEffectController>& effect, const Ref<Image>& picture, Tween& pop);

    std::vector<Ref<Particles>> particleSystemRenderers;
};
