#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton.h"

class TopbarMap;

// The bar of coins, gems and hearts as the top bar manager, which finds it on the bar's root, and the features see it.
// The map's `TopbarMap` answers, and is the one instance while it lives, so that neither needs to know the map; an
// empty `Instance()` means no bar.
class TopBarView : public Singleton<TopBarView> {
public:
    // The bar as the manager keeps it (`UITopbarManager::topBarMap`), which the tests read.
    virtual Ref<TopbarMap> MapBar() = 0;

    // --- What the manager asks ---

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

    // --- What the features ask: the figures on show, not the save, and where rewards fly ---

    virtual void UpdateCoinText(int coin) = 0;
    void AddCoin(int change) { UpdateCoinText(GetCoin() + change); }
    virtual int GetCoin() const = 0;
    virtual void UpdateNumHeart() = 0;
    virtual Vec3 GetPosCoin() const = 0;
    virtual Vec3 GetPosGem() const = 0;
    virtual void ZoomGemTopbar() = 0;
    virtual void ZoomCoinTopbar() = 0;
    virtual void BounceCoinBar() = 0;
    virtual void EmitGotCoinEffect() = 0;

    // The icons that rewards fly to; the bar's template sets them.
    Ref<Image> iconCoin, iconGem, imgHeart, imgAllBoosts;
};
