#pragma once

#include "engine/engine.h"

// One league of the tips' first page; the player's league is lit and says so.
class GuildLeagueItem : public Component {
    COMPONENT(GuildLeagueItem, Component);

    void UpdateText(int leagueId);
    // Grows in from nothing after the delay, on real time.
    void PlayAnim(float delay, Action done = {});

    int type = 0;
    Ref<Node> txtYourLeague;
    Ref<Node> imgLight;
    Ref<Node> root;
};

// Two pages about the leagues, opened by the page's info button: the leagues one after the other, then how teams move
// between them. Taps are ignored while a page is still coming in.
class GuildQuestTips : public Component {
    COMPONENT(GuildQuestTips, Component);

    void Init(int leagueId);
    void OnClickBtnTap();
    void LockClick();
    void UnLockClick();

    Ref<Button> btnTap;
    Ref<Node> txtTapToContinue;
    std::vector<Ref<GuildLeagueItem>> listItem;
    Ref<Node> tut1, bubbleTut1;
    Ref<Node> tut2, bubbleTut2, tut2Panel1, tut2Panel2;

protected:
    void Start() override;
};
