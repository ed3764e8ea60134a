#pragma once

#include "engine/engine.h"
#include "ui/popups/popup_show_type.h"

class UIUpgradeIAPItem;
struct TeamData;

// The upgrade screen's strip of gem packs, with a card that invites the player to join a team in the second place.
class UIUpgradeIAP : public Component {
    COMPONENT(UIUpgradeIAP, Component);

    // The screen calls it each time it is shown.
    void Init(POPUP_SHOW_TYPE popupShowType);
    // During the delivery-free period only the first pack shows.
    void ShowNoDelivery();
    void HideNoDelivery();

    Ref<Node> iapItemRoot;
    std::string iapItemTemplate = "Prefabs/UI/Map/Upgrade/Parts/UIUpgradeIAPItem";
    std::string joinTeamTemplate = "Prefabs/UI/Map/Upgrade/Parts/UIUpgradeJoinTeam";
    Ref<Button> btnMoreOffer;
    Ref<Node> joinTeamItem;
    Ref<UIUpgradeIAPItem> iapItemComponent;
    Ref<UIUpgradeIAPItem> iapItemComponent2;
    bool initJoinTeamItem = false;
    POPUP_SHOW_TYPE popupShowType = POPUP_SHOW_TYPE::AUTO_POP;

protected:
    void Awake() override;

private:
    void Clear();
    void OnTeamData(const std::shared_ptr<TeamData>& now);
};
