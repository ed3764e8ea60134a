#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton.h"

// The path of a restaurant's levels on the map.
class UISelectLevel : public Singleton<UISelectLevel> {
    COMPONENT(UISelectLevel, Singleton<UISelectLevel>);

    void CheckShowAnimGiftBox(bool autoShowGiftBox, Action onDontShowGift = {}, Callback<int> onShowComingSoon = {});
    void ResetLevel();

    static inline bool isMapChangeLevleRecoment = false;
};
