#pragma once

#include "data/rewards/game_rewards.h"
#include "engine/engine.h"
#include "events/tournament/item_ranking.h"

class UILeaderBoard;

namespace EventCT {

// A row of a tournament board, or the title of a reward group. The champion league's rows use it without titles.
class ItemLeaderBoard : public Component {
    COMPONENT(ItemLeaderBoard, Component);

    virtual void InitData(const ItemRanking& row);
    // The gift button's world position, where a reward sets off.
    Vec2 GiftPosition() const;

    Ref<Text> txtRank, txtName, txtScore, txtScoreMe, txtTitleGroup;
    Ref<Image> iconTrophy, iconTarget, imgAvatar;
    Ref<Node> iconTarget2Star;
    Ref<Image> bgTop, bgMid, bgBot, bgMe, bgNormal;
    Ref<Node> groupHeader, groupScore;
    Ref<Button> btnGift, btnInvite, btnTap;
    std::vector<Ref<Node>> lstGiftBox;
    Color colorTextDefault{0.29f, 0.14f, 0.09f, 1};
    Color colorTextMe{1, 1, 1, 1};

    ItemRanking currentData;
    GameRewards rewards;
    bool loadedIcon = false;
    // A champion league row: no group backgrounds and no highlight of the player's own row.
    bool championRow = false;

protected:
    void Start() override;
    Ref<UILeaderBoard> Board() const;
    void LoadIcon();
    void ShowMember();
    void DecideInvite();
    void ShowGifts();
    void ShowRank();

    void ShowTextsAs(bool mine);

private:
    // The rank's look of the template, for the rows that are not the player's.
    struct RankLook {
        Color color;
        float outlineWidth;
        Vec2 shadowOffset;
    };
    std::optional<RankLook> rankLook;
    RoutineHandle iconRoutine;
};

}  // namespace EventCT
