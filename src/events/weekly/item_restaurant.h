#pragma once

#include "engine/engine.h"

class UIEvent;
struct ModelEvent;

// One restaurant of the weekly event's screen: its name and picture, its best player, and the player's own best and
// total.
class ItemRestaurant : public Component {
    COMPONENT(ItemRestaurant, Component);

    void InitData();
    void InitUI();
    void UpdateScoreRuntime();
    void OnSetButtonChoose();
    void OnSetButtonNormal();

    int indexItem = 0;
    Ref<UIEvent> uiEvent;
    Ref<Node> root, bgChoose, bgNormal, objLock, objUnlock;
    Ref<Text> txtRestName, txtRestName2, txtPlayerName, txtHighScorePlayer, txtMeTotalScore, txtTotalScore,
        txtMeTotalScoreSub, txtTotalScoreSub;
    Ref<Image> iconRestaurant, imgAvatar, imgTitle, imgTitle2;
    std::string sprTitleNormal, sprTitleChoose;
    Color resNameEffectTextColor_Selected = Color::White(), resNameEffectTextColor_Unselected = Color::White();

    int resID = 0;
    int currentUserId = 0;

private:
    void Style(bool chosen);
    Tween scale_;
};
