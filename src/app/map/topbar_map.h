#pragma once

#include "engine/engine.h"
#include "engine/render/image.h"
#include "foundation/singletons/singleton.h"

// The bar of coins, gems and hearts above the map and its windows.
class TopbarMap : public Singleton<TopbarMap> {
    COMPONENT(TopbarMap, Singleton<TopbarMap>);

    static float GetTopBarScale();

    void ShowTopBarCustom(bool showGem, bool showCoin, bool showHeart, bool showAllBoosters, bool blockClick,
                          bool showAddGem);
    void HideTopBarCustom();
    int GetOrderInLayer() const;
    void OnSetLayerTopbar(int sortingOrder);

    // Whose coins to show; -1 for the restaurant being played.
    void SetRestId(int restId);
    void OnSetDataUI();
    void UpdateCoinGemTopbar();
    void UpdateNumHeart();

    Vec3 GetPosCoin() const;
    Vec3 GetPosGem() const;
    void ScaleAllBooster();
    void ScaleIconGem();
    void ScaleIconCoin();
    void PlayAnimMove(Action onCompleted);

    Ref<Node> objBarTop;
    Ref<Node> objBarCoinGem;
    Ref<Image> iconCoin;
    Ref<Image> iconGem;
    Ref<Image> imgHeart;
    Ref<Image> imgAllBoosts;
};
