#pragma once

#include "engine/engine.h"

// A line that shows a random tip each time it is enabled: about the first level to a player who has not finished it.
class TipLoading : public Component {
    COMPONENT(TipLoading, Component);

    Ref<Text> txtTip;

protected:
    void OnEnable() override;

private:
    Routine PickWhenDataIsReady();
};
