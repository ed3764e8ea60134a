#pragma once

#include "engine/core/fresh_start.h"
#include "social/teams/choose_boost_data_cfg.h"
#include "ui/popups/ui_pop_windows.h"

class ChooseBoostController;

// A booster that the player may ask the team for.
class ChooseBoostItem : public Component {
    COMPONENT(ChooseBoostItem, Component);

    void Init(const ChooseBoostData& entry, Ref<ChooseBoostController> owner);
    void OnSelect();
    void OnDeselect();

    Ref<Text> txtName;
    Ref<Image> imgIcon;
    Ref<Node> imgMark;
    Ref<Image> imgBG;
    Ref<Button> btnChoose;

    ChooseBoostData data;
    Ref<ChooseBoostController> controller;

protected:
    void Awake() override;
};

// The boosters of which the player picks the one to ask the team for.
class ChooseBoostController : public UIPopWindows {
    COMPONENT(ChooseBoostController, UIPopWindows);

    void OnShow() override;
    // Builds the buttons; `send` runs with the chosen booster once send closed the window.
    void InitData(Callback<const ChooseBoostData&> send);
    void OnSelect(const Ref<ChooseBoostItem>& item);
    void OnClickBtnSend();

    static inline std::optional<ChooseBoostData> chooseBoostData;
    static inline const engine::FreshStart::Keep atLaunch{chooseBoostData};

    Ref<Button> btnSend;
    Ref<ScrollView> scrollBoost;
    Ref<Node> chooseBoostItem;
    std::vector<Ref<ChooseBoostItem>> listBoostItem;
    Callback<const ChooseBoostData&> onSend;

protected:
    void Awake() override;
};
