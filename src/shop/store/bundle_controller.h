#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"

class BundleBase;
class StoreController;

// The shop's bundle tab: the bundles, then the gem packs two to a row. At first only a few rows show; "More" shows
// them all.
class BundleController : public Component {
    COMPONENT(BundleController, Component);

    void Init(Ref<StoreController> store, bool showAll);
    void OnShowMore();
    void ResetScroll();
    void Dispose();
    void UpdatePrice();

    Ref<StoreController> storeController;
    Ref<Node> bundleNewItem;
    Ref<Node> bundleNewItem2;
    Ref<Node> bundleFreeGem;
    Ref<ScrollView> scrollItem;
    std::vector<Ref<BundleBase>> listBundleItem;
    bool IsInit = false;
    float time_delay_show_item = 0.025f;
    float time_delay_hide_item = 0.05f;

    // The gem rows read it to choose the look of their free gem.
    static inline bool isShowAll = false;
    static inline const engine::FreshStart::Keep atLaunch{isShowAll};

protected:
    void Start() override;

private:
    void Place(Ref<BundleBase> row);

    bool reordered = false;
};
