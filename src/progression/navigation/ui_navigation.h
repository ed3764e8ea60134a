#pragma once

#include "ui/popups/ui_pop_windows.h"

// The list of restaurants, where they are unlocked and downloaded. `indexRest` is a position on the map, from 1.
class UINavigation : public UIPopWindows {
    COMPONENT(UINavigation, UIPopWindows);

    // Empty while the window is not open.
    static Ref<UINavigation> Instance();
    static void SetMapIdPlayAnim(int mapIdPlayUnLock);
    void ScrollToIndex(int indexRest, bool hightLightItem);
    void ScrollToRest(int restId);
    void SetHightLightMapId(int mapId);
    void AddFocusToItem(int indexRest);
    void PlayAnimKeyUnLockRest(Action completeAction);
    void Download(int indexRest, bool isDownload);
    void Download3(int indexRest);
    void DownloadRestaurant(int indexRest);

    // What a guided tutorial asks of the list.
    void ForceHightLightItem(int mapId);
    // Presses the main button of the item that the tutorial marked.
    void ClickTutDownloadRest();
    // Scrolls to a restaurant and presses its main button.
    void OpenToMapRestIndex(int indexRest);

    // How much the items are shrunk to fit the screen, which a tutorial's focus follows.
    float itemScale = 1;
};
