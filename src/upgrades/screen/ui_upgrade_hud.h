#pragma once

#include "engine/engine.h"

class UIProgressBar;
enum class DATA_CURRENCY;
enum class REWARD_TYPE;

// The upgrade screen's top bar: the restaurant's name, its coins, the player's gems and how far the kitchen is
// upgraded.
class UIUpgradeHUD : public Component {
    COMPONENT(UIUpgradeHUD, Component);

    void UpdateUi();
    void UpdateCurrency();
    void UpdateUpgradeBar(bool animate);
    // Counts each label that differs to what the player holds now; the arguments are not read.
    void UpdateUIAnimation(REWARD_TYPE type, int amount);
    void ShowTopbar(bool show);
    void OnClickBtnAddGem();

    // The share of the restaurant's upgrades made, from 0 to 1, and as a whole percentage.
    static float Progress(int restId);
    static int Percent(float progress) { return static_cast<int>(progress * 100); }

    int mapId = 1;
    Ref<UIProgressBar> progressBar;
    Ref<Button> btnAddGem;
    Ref<Text> txtRestName, txtProgress, txtCoin, txtGem;
    Ref<Image> imgCoin, imgGem, imgArrow;
    Ref<Node> groupCoin, groupGem;

protected:
    void Awake() override;

private:
    Tween fill_;
};
