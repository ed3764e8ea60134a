#pragma once

#include "foundation/containers/limited_stack.h"
#include "foundation/singletons/singleton_persistent.h"

// A shorter analytics trail than that of GameAnalyticManager, which leaves scenes out. No scene holds one.
class GamePositionManager : public SingletonPersistent<GamePositionManager> {
    COMPONENT(GamePositionManager, SingletonPersistent<GamePositionManager>);

    void TrackPosition(std::string_view pos);
    void TrackScene(std::string_view sceneCode);
    void TrackPopup(std::string_view popupCode);
    std::string GetStringParams() const;

    LimitedStack<std::string> listPosition{10};
    std::string CURRENT_SCENE;
    std::string CURRENT_POPUP;
};
