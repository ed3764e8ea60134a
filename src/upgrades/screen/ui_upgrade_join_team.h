#pragma once

#include "engine/engine.h"

// A card of the pack strip that invites the player to join a team, with what joining pays.
class UIUpgradeJoinTeam : public Component {
    COMPONENT(UIUpgradeJoinTeam, Component);

    void OnClickBtnJoinTeam();

    Ref<Button> btnJoinTeam;
    Ref<Text> txtReward;

protected:
    void Awake() override;
};
