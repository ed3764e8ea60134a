#pragma once

#include "engine/engine.h"
#include "events/rivals/kitchen_rival_api_manager.h"

class UIKRLeaderBoard;

// A row of a race's board: the place, name, picture, score, and the gift of the row's tier.
class UIKRLeaderBoardItem : public Component {
    COMPONENT(UIKRLeaderBoardItem, Component);

    void Init(const KitchenRival::RankRow& rankData, Ref<UIKRLeaderBoard> controller);
    void OnClickBtnGift();
    Vec2 GetGiftPos() const;

    Ref<Node> youObj;
    Ref<Text> txtName, txtNameMe, txtScore, txtRank;
    Ref<Image> imgAvatar, imgItemBg, imgRank, imgTarget, imgScoreBg, imgGiftBG, imgGift;
    Ref<Button> btnGift;
    Sprite spriteGiftBG, spriteChestBG, spriteItemMeBg, spriteItemBg, spriteItemMeScoreBg, spriteItemScoreBg;
    std::string colorTextOutlineMe = "7800d5";
    std::string colorTextOutline = "8f372e";

    KitchenRival::RankRow rankData;
    Ref<UIKRLeaderBoard> controller;
    bool isInitData = false;

protected:
    void Start() override;
};

// A row of the small board beside a level's goal: no picture, no gift, no own-row marker.
class UIKRLeaderBoardLiteItem : public Component {
    COMPONENT(UIKRLeaderBoardLiteItem, Component);

    void Init(const KitchenRival::RankRow& rankData);

    Ref<Text> txtScore, txtRank, txtName, txtNameMe;
    Ref<Image> imgItemBg, imgRank, imgTarget, imgScoreBg;
    Sprite spriteItemMeBg, spriteItemBg, spriteItemMeScoreBg, spriteItemScoreBg;
    std::string colorTextOutlineMe = "7800d5";
    std::string colorTextOutline = "8f372e";
};
