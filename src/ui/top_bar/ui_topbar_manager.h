#pragma once

#include "foundation/singletons/singleton_persistent.h"
#include "ui/top_bar/top_bar_state.h"

class TopBarView;
class TopbarMap;

// Owns the top bar and the stack of its configurations. A window that wants counters of its own calls one of the
// ShowTopBar functions as it shows, and UpdateTopBarState exactly once as it closes. Until ShowTopbarMap has made the
// bar, nothing is shown or pushed.
class UITopbarManager : public SingletonPersistent<UITopbarManager> {
    COMPONENT(UITopbarManager, SingletonPersistent<UITopbarManager>);

    // Makes the bar if need be and gives it the default set. A size of 0 leaves it invisible.
    void ShowTopbarMap(float scaleSize = 1);
    void HideTopbarMap();
    void ShowTopBarMapRunAnimMove(Action onCompleted);

    void ShowTopBarCustom(bool showGem, bool showCoin, bool showHeart, bool allBoost, bool blockClick, bool addGem,
                          bool addToLists = true, int restId = -1, bool updateCoinGem = true);
    // Always for the restaurant being played, whatever the state's `resId`.
    void ShowTopBarCustom(TopBarState state);
    void ShowTopBarGem();
    void ShowTopBarShop(bool blockClick = false, bool showAddButton = true);
    void ShowTopBarUpgrade(bool blockClick, int restId, bool showAddButton);
    void ShowTopBarFull(bool showAddButton, int restId = -1, bool blockClick = false);
    void ShowTopBarGemAndHeart(int restId = -1, bool blockClick = false);

    // Pops the top configuration, whoever pushed it, and shows the one beneath or the default set.
    void UpdateTopBarState();
    void ShowLastTopBar();
    void ResetDefault();

    void SetLayerTopbarMap(int sortingOrder);
    int GetTopBarOrder() const;

    Ref<Node> uiCanvas;
    Ref<TopbarMap> topBarMap;
    // The bar's root, which holds `topBarMap`.
    Ref<Node> rect;
    // Off while rewards fly: the bar's buttons then ignore taps.
    bool canTouchTopBar = true;
    // The last one is showing.
    std::vector<TopBarState> topBarStates;

protected:
    void Start() override;

private:
    // The bar on `rect`; only while `topBarMap` is there.
    TopBarView& Bar() const;
    void CreatTopbarMap();
    void Apply(const TopBarState& state, bool updateCoinGem = true);
    void Push(const TopBarState& state, bool updateCoinGem = true);
};
