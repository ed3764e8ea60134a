#pragma once

#include "engine/engine.h"
#include "events/rivals/event_type.h"
#include "events/rivals/kitchen_rival_api_manager.h"

namespace KitchenRival {
class EventBase;
}

// A race's place badge: the start medal before a score, the medal of a podium place, or the place in a ring.
class UIKRRankIcon : public Component {
    COMPONENT(UIKRRankIcon, Component);

    void ChangeState(const KitchenRival::EventBase& race, const KitchenRival::RankRow& rank);
    void DontJoinEvent(KitchenRival::EVENT_TYPE eventType);
    void GreyOutBadge();
    void HideRankImg();
    // The sprite that a row gives the badge, and whether the place shows as text.
    static std::pair<std::string, bool> BadgeOf(KitchenRival::EVENT_TYPE kind, const KitchenRival::RankRow& rank);

    Ref<Image> imgRank;
    Ref<Text> txtRank;

private:
    void ShowSprite(const std::string& name);
};
