#pragma once

#include "engine/engine.h"

class TopbarMap;

// What the top bar manager asks of the bar it shows, found on the bar's root. The map's bar answers, so that the
// manager can show it without knowing the map.
class TopBarView {
public:
    // The bar as the features and the tests read it.
    virtual Ref<TopbarMap> MapBar() = 0;

    virtual void ScaleStrips() = 0;
    virtual void OnSetDataUI() = 0;
    virtual void PlayAnimMove(Action onCompleted) = 0;
    virtual void SetRestId(int id) = 0;
    virtual void UpdateCoinGemTopbar() = 0;
    virtual void ShowTopBarCustom(bool showGem, bool showCoin, bool showHeart, bool showAllBoosters, bool blockClick,
                                  bool showAddGem) = 0;
    virtual void HideTopBarCustom() = 0;
    virtual void OnSetLayerTopbar(int sortingOrder) = 0;
    virtual int GetOrderInLayer() const = 0;

protected:
    ~TopBarView() = default;
};
