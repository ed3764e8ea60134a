#pragma once

#include "engine/engine.h"
#include "social/guild_quest/guild_quest_ranking_data.h"

class GuildQuestController;

// One row of the team quest's league board: a league's header, or a team with its place, points, movement, the icon
// of what the quest counts and the gift its place earns.
class GuildQuestItem : public Component {
    COMPONENT(GuildQuestItem, Component);

    void Init(const std::shared_ptr<GuildQuestRankingData>& row, Ref<GuildQuestController> tab);
    void UpdateUi();
    void SetChest(bool hasGift);
    void SetOffListAnimGiftBox();
    void OnClickBtnReward();
    void OnClickBtnTap();

    Ref<Node> groupHeader;
    Ref<Text> txtTitleGroup;
    Ref<Image> bgTop;
    Ref<Node> groupScore;
    Ref<Text> txtName, txtRank, txtScore;
    Ref<Image> imgAvatar, imgRank, imgUp, imgDown;
    std::vector<Sprite> rankBg;
    Ref<Image> bgTop2, bgMid, bgBot, bgMe, bgNormal;
    Ref<Image> iconTarget, iconTarget2Star;
    Ref<Button> btnGift;
    std::vector<Ref<Node>> lstGiftBox;
    Ref<Button> btnTap;
    Color colorTextDefault = Color::White();
    Color colorTextMe = Color::White();

    std::shared_ptr<GuildQuestRankingData> currentData;
    Ref<GuildQuestController> controller;

protected:
    void Awake() override;

private:
    struct Effects {
        Ref<Text> label;
        float outline = 0;
        Vec2 shadow;
    };
    void DrawTeam(GuildQuestRankingData& row);
    void DrawGoalIcon(int rank);
    void DrawOwnTeam(bool mine);
    static void SetEffects(Effects& effect, bool on, Color color);

    Effects name_, rank_, score_;
};
