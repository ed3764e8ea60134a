#pragma once

#include "engine/engine.h"

struct MemberData;

// A row of a level's friends board, and the player's row pinned under it. A score of -1 is a player without one.
class LevelLeaderBoardItem : public Component {
    COMPONENT(LevelLeaderBoardItem, Component);

    // `idx` is the row's place from 0, -1 for none; `idRest` is the coin's restaurant, -1 for the one being played.
    void Init(const std::shared_ptr<MemberData>& memberData, int idx, int idRest);

    std::shared_ptr<MemberData> data;
    Ref<Text> txtRank;
    Ref<Text> txtName;
    Ref<Text> txtScore;
    Ref<Node> imgRank;
    Ref<Node> imgRankTop;
    Ref<Node> scoreBar;
    Ref<Image> imgBarScore;
    Ref<Image> imgAvatar;
    Ref<Node> avatarRoot;
    Ref<Image> imgCoin;
    Ref<Image> imgBG;
    Ref<Node> loadIndicator;
    Sprite sprChefAvatar;
    Sprite sprBGYellow;
    Sprite sprBGNormal;
    Sprite sprScoreMe;
    Sprite sprScoreNormal;
};
