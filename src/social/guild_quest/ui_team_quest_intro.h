#pragma once

#include "social/guild_quest/guild_quest_server_config.h"
#include "ui/popups/ui_pop_windows.h"

// Tells a player of a new team quest: its goal and the time left.
class UITeamQuestIntro : public UIPopWindows {
    COMPONENT(UITeamQuestIntro, UIPopWindows);

    using UIPopWindows::Init;
    void Init(const std::shared_ptr<GuildQuestServerConfig>& quest, const Action& onContinue);
    void InitBtnEvents() override;
    virtual void OnClickBtnContinue();

    Ref<Button> btnContinue;
    Ref<Text> txtTime;
    Ref<Text> txtContent;
    Action continueCallBack;

protected:
    // The goal is the term of the quest's kind, inside the window's own message.
    void ShowQuest(const std::shared_ptr<GuildQuestServerConfig>& quest, const std::string& contentTerm);

private:
    void Tick();

    std::shared_ptr<GuildQuestServerConfig> quest_;
    RoutineHandle countdown_;
};

// The same for a player without a team, whose way in is the team window.
class UITeamQuestIntro2 : public UITeamQuestIntro {
    COMPONENT(UITeamQuestIntro2, UITeamQuestIntro);

    using UITeamQuestIntro::Init;
    void Init(const std::shared_ptr<GuildQuestServerConfig>& quest);
    void SetContinueCallBack(const Action& action) { continueCallBack = action; }
    void OnClickBtnContinue() override;
    void OnClickBtnClose() override;
    void OnClickBtnOutSide() override;
};
