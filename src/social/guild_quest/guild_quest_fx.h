#pragma once

#include "engine/engine.h"

// What an ended quest did to the team's league: a new badge that drops onto the old, a badge that cracks, or a badge
// that stays and glows. Its close button works once the effect has played.
class GuildQuestFx : public Component {
    COMPONENT(GuildQuestFx, Component);

    void OnRankUp(int newLeagueId, const Sprite& oldIcon, const Sprite& newIcon);
    void PlayRankUp();
    void OnRankDown(int leagueId, const Sprite& icon);
    void PlayAnimRankDown(int leagueId, Action done = {});
    void OnRankRemain(int leagueId, const Sprite& icon);
    void PlayAnimRemain();
    void OnClickBtnClose();
    // The skeleton's animation for a league: the names of its data.
    static std::string GetAnimName(int leagueId);

    Ref<Button> btnClose;
    Ref<Node> rankUp;
    Ref<Image> imgRankUp, imgNewRankUp;
    Ref<Node> lightRankUp;
    Ref<Text> txtRankUp, txtRankUpContent;
    Ref<Node> rankDown;
    Ref<Skeleton> skeRankDown;
    Ref<Image> imgRankDown;
    Ref<Text> txtRankDown, txtRankDownContent;
    Ref<Node> rankRemain;
    Ref<Image> imgRankRemain;
    Ref<Text> txtRankRemain, txtRankRemainContent;
    Ref<Node> rankFxRoot;
    int leagueId = 0;

protected:
    void Start() override;

private:
    void ShowOnly(const Ref<Node>& group);
    static void SetLeagueText(const Ref<Text>& name, const Ref<Text>& content, int leagueId, const char* term);
};
