#pragma once

#include "engine/engine.h"
#include "social/guild_quest/guild_quest_server_config.h"

// A map button of one team quest, with its time left.
class GuildQuestButton : public Component {
    COMPONENT(GuildQuestButton, Component);

    void Init(const std::shared_ptr<GuildQuestServerConfig>& quest);
    void SetTextTimeRemain();
    void OnCountTime();
    void OnClickBtnEvent();
    static void OpenTeamQuest(const std::shared_ptr<GuildQuestServerConfig>& quest);
    // Hides the button and ends its countdown.
    void Hide();

    Ref<Button> btnEvent;
    Ref<Text> txtTimeRemain;
    std::shared_ptr<GuildQuestServerConfig> config;

protected:
    void Start() override;

private:
    RoutineHandle countdown_;
};
