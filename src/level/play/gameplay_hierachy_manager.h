#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"

namespace Gameplay {

// Holds the roots of the level. They outlive the scene "Blank", because a restaurant is built behind the loading screen
// and stays loaded while the map shows. The template is "Managers/Gameplay".
class GameplayHierachyManager : public SingletonPersistent<GameplayHierachyManager> {
    COMPONENT(GameplayHierachyManager, SingletonPersistent<GameplayHierachyManager>);

    Ref<Node> ScreenScalerRectTransform() const { return screenScalerRectTransform; }
    // These two layers of the loaded restaurant are empty without one.
    Ref<Node> BackgroundItemFrontofCustomersTransfrom() const;
    Ref<Node> CustomersFather() const;
    // Where the HUD goes.
    Ref<Node> UICanvasFather() const;

    bool IsActive() const { return restGo->IsActiveSelf(); }
    void SetIsActive(bool active) { restGo->SetActive(active); }
    // Dims the dining room behind the customers.
    void SetActiveBlackBlur(bool active);

    Ref<Node> restGo;
    // The restaurant is its first child.
    Ref<Node> screenScalerRectTransform;
    // Its `takesTaps` is the level's switch for input.
    Ref<Canvas> graphicRaycaster;

private:
    Ref<Node> FindLayer(std::string_view name) const;
    void CreateBlackBlur();

    Ref<Node> blackBlur;
};

}  // namespace Gameplay
