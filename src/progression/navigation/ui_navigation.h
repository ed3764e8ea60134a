#pragma once

#include "ui/popups/ui_pop_windows.h"

// The list of restaurants, where they are unlocked and downloaded. `indexRest` is a position on the map, from 1.
class UINavigation : public UIPopWindows {
    COMPONENT(UINavigation, UIPopWindows);

    static void SetMapIdPlayAnim(int mapIdPlayUnLock);
    void ScrollToIndex(int indexRest, bool hightLightItem);
    void ScrollToRest(int restId);
    void SetHightLightMapId(int mapId);
    void AddFocusToItem(int indexRest);
    void PlayAnimKeyUnLockRest(Action completeAction);
    void Download(int indexRest, bool isDownload);
    void Download3(int indexRest);
    void DownloadRestaurant(int indexRest);
};
