#pragma once

#include "data/config/booster_item_cfg.h"
#include "engine/engine.h"
#include "ui/i18n/i18n_params.h"

class BoosterController;
class MsgIndicatorController;
enum class BOOST_TYPE;

// One booster in the shop, sold by the pack for gems.
class BoosterItem : public Component {
    COMPONENT(BoosterItem, Component);

    void Init(const BoosterItemCfg& row, Ref<BoosterController> tab, int index);
    BOOST_TYPE BoostType() const { return static_cast<BOOST_TYPE>(boosterItemCfg.type); }
    void ShowAfterDelay();
    void HideAfterDelay();
    void UpdateSales(bool onSale);
    void OnClickBuyBtn();
    void OnClickNoteBtn();
    // While the shop's lesson of this booster runs and is not done, its pack costs nothing, and the shop runs the map's
    // popups again as it closes.
    bool CheckBoosterTutorial();

    Ref<Node> root;
    Ref<Animator> anim;
    Ref<Text> txtName, txtPrice, txtReward, txtQuantity, txtSales;
    Ref<Image> imgQuantity, imgSale, imgIcon, imgLock;
    Ref<Button> btnBuy, btnNote;

    BoosterItemCfg boosterItemCfg;
    Ref<BoosterController> boosterController;
    int indexBoost = 0;
    int boosterCost = 180;
    bool isSales = false;
    bool isLock = false;
    float time_delay_show = -1;
    float time_delay_hide = 0.01f;
    Ref<MsgIndicatorController> msgIndicatorCtrl;
    I18nParams dic_multi;

protected:
    void OnEnable() override;
    void Start() override;

private:
    void ShowPackSize();
    void ShowPrice(int price);
    void UpdateQuantity();
    void PlayBuyAnimation();
    void FloatPackUp();
    void ToggleNote();
    void ShowNote(const std::string& term);
};
