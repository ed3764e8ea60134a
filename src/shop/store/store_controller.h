#pragma once

#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "shop/store/store_type.h"

enum class BOOST_TYPE;
enum class POPUP_SHOW_TYPE;

// The shop window.
class StoreController : public Component {
    COMPONENT(StoreController, Component);

    void OpenStoreTab(STORE_TYPE storeTab, bool showAll = false);
    void SetPopupShowType(POPUP_SHOW_TYPE popupShowType);
    void BuyBoostTutorial(BOOST_TYPE type);
    void DisableSaleOffBoosts();
    void EnableSaleOffBoosts();

    static Ref<StoreController> Instance();
    static void ResetRecommendTab();
    static Sprite GetSprite(const std::string& name);
    static Sprite GetStoreSprite(const std::string& name);

    Ref<Node> boosterItem;
    Ref<Node> boosterItemCommingSoon;
    Ref<Node> redPointBoost;
    float time_delay_boost = 0.56f;
    bool needCallAutoPopup = false;

    static inline bool bundleRecommendTab = false;
    static inline bool boostRecommendTab = false;
};
