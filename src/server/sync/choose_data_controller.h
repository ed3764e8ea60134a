#pragma once

#include "ui/popups/ui_pop_windows.h"

struct StorageData;

// One of the two saves on the choice screen.
class ChooseStorageDataItem : public Component {
    COMPONENT(ChooseStorageDataItem, Component);

    Ref<Text> txtDeviceName;
    Ref<Text> txtLastTimeSync;
    Ref<Text> txtPlayerGem;
    Ref<Text> txtRestaurant;
    Ref<Text> txtCoin;
    Ref<Text> txtLevel;
    Ref<Image> imgIcon;
    Ref<Image> imgGem;
    Ref<Button> btnChoose;
};

// Sets the device's save beside the server's. It closes only when the player has picked one.
class ChooseDataController : public UIPopWindows {
    COMPONENT(ChooseDataController, UIPopWindows);

    void InitBtnEvents() override { btnOutSide->onClick.Clear(); }

    using UIPopWindows::Init;
    void Init(const StorageData& local, const StorageData& server, int userId);
    void InitEvents(Action localStep, Action serverStep);

    Ref<ChooseStorageDataItem> localDataItemUI;
    Ref<ChooseStorageDataItem> serverDataItemUI;
    Ref<Text> txtUserId;

private:
    static void SetData(const StorageData& data, ChooseStorageDataItem& panel);
    void BindChoice(Button& button, Action step);

    bool chosen_ = false;
};
