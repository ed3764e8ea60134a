#pragma once

#include "engine/engine.h"

struct MemberData;

// A row of the level-end board, and the player's row pinned under it.
class LeaderBoardItemCtrl : public Component {
    COMPONENT(LeaderBoardItemCtrl, Component);

    // `idx` is the row's place from 0; the chef's row has the id -1.
    void Init(const std::shared_ptr<MemberData>& data, int idx);

    Ref<Text> txtRank;
    Ref<Text> txtName;
    Ref<Text> txtScore;
    Ref<Node> imgRank;
    Ref<Image> imgAvatar;
    Ref<Image> imgBG;
    Ref<Image> imgBarSocre;
    Ref<Node> loadIndicator;
    Sprite sprBGMe;
    Sprite sprBGMember;
    Sprite sprBarSoreNorMe;
    Sprite sprBarSoreNormal;
};
