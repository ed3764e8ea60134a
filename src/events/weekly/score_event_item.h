#pragma once

#include "engine/engine.h"
#include "events/tournament/item_ranking.h"

// One row of the weekly event's boards, also the player's own row pinned below them.
class ScoreEventItem : public Component {
    COMPONENT(ScoreEventItem, Component);

    void InitData2(const ItemRanking& row, bool teamTab);
    void ShowBtnMe();
    void HideBtnMe();
    void SetGiftBoxActive(int index);
    void RequestJoinTeam();
    void UpdateInviteButton();
    void ShowMeReward();
    void OnClickBtnInvite();

    bool isItemMe = false;
    Ref<Text> txtRank, txtScore, txtName, txtDes, txtGroupName;
    Ref<Image> imgAvatar, imgMedal, newBg;
    Ref<Image> bgMe, bgNormal, bgTop, bgTop2, bgMid, bgBot, bgBot2;
    Ref<Node> objAvartar, groupHeader, groupScore;
    Ref<Button> btnMe, btnTap, btnInvite;
    Color colorTextDefault, colorTextMe = Color::White();
    std::vector<Ref<Node>> lstGiftBox;

    std::optional<ItemRanking> currentData;

protected:
    void Start() override;

private:
    // Whether the row is one of the list's, inside its scrolled content.
    bool InList() const;
    void StyleAsPlayer(bool mine);
    void ShowMedal(int rank);
};
