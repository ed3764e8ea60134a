#pragma once

#include "engine/engine.h"

// The daily quests' button on the map.
class DailyQuestButton : public Component {
    COMPONENT(DailyQuestButton, Component);

    void SetText(const std::string& text);
    void UpdateRedDot();
};
