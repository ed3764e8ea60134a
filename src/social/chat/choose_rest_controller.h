#pragma once

#include "data/config/item_map_configure.h"
#include "engine/core/fresh_start.h"
#include "ui/popups/ui_pop_windows.h"

class ChooseRestController;

// A restaurant whose coins the player may ask the team for.
class ChooseRestItem : public Component {
    COMPONENT(ChooseRestItem, Component);

    void UpdateUi();
    void Select();
    void Deselect();

    Ref<Button> btnChoose;
    Ref<Image> imgRest;
    Ref<Text> txtName;
    Ref<Text> txtQuantity;
    Ref<Node> checkMark;

    ItemMapConfigure data;
    Ref<ChooseRestController> controller;

protected:
    void Awake() override;
};

// The restaurants, newest first, of which the player picks the one to ask coins for.
class ChooseRestController : public UIPopWindows {
    COMPONENT(ChooseRestController, UIPopWindows);

    void OnShow() override;
    using UIPopWindows::Init;
    void Init();
    // Runs with the chosen restaurant's id once send closed the window.
    void InitSendCallBack(Callback<int> onSend) { OnSendCallBack = std::move(onSend); }
    void OnSelect(const Ref<ChooseRestItem>& item);
    void OnClickBtnAsk();

    static inline Ref<ChooseRestItem> currentRestItem;
    static inline const engine::FreshStart::Keep atLaunch{currentRestItem};

    Ref<Node> restItemTemplate;
    Ref<Button> btnAsk;
    Ref<ScrollView> scrollRect;
    std::vector<Ref<ChooseRestItem>> listRestItems;
    Callback<int> OnSendCallBack;

protected:
    void Awake() override;
};
