#pragma once

#include "engine/engine.h"
#include "ui/reward_flight/route.h"

class LevelItem;
class UICoinFlyAnim;
class UIGameWin;

// The second half of the win screen, played over the map: the coins, the key and the star fly to their places, a lucky
// box may follow, and then the screen closes.
class UIGameWinFx : public Component {
    COMPONENT(UIGameWinFx, Component);

    void Show();
    void PlayAnimation();

    float targetAlphaWhenOpen = 0.6f;
    float speedFadeBlurWhenOpen = 0.8f;

    Ref<UIGameWin> uiGameWin;
    Ref<Node> coinRoot, starRoot, keyRoot;
    Ref<Text> txtCoin, txtStar, txtKey;
    std::vector<Ref<Image>> rootCoinImages, rootStarImages, rootKeyImages;
    Ref<UICoinFlyAnim> coinFly;
    Ref<Node> starFly, keyFly;
    Ref<Image> starImage, keyImage;
    Sprite greyStarSprite;
    Ref<Particles> particleStar, particleStarSilver, particleKey;
    Ref<Image> blur, blurBack;
    Ref<Node> loading;
    // The lucky box's way from the level's button.
    Qavi::Tools::Routes routes;

protected:
    void Start() override;

private:
    void OnSceneLoaded(const std::string& scene);
    Routine Open_CRT();
    Routine Celebrate_CRT();
    Routine FlyCoins_CRT();
    void Highlight();
    Routine FlyKey_CRT();
    Routine FlyStar_CRT();
    bool HasLuckyBox() const;
    void GiveLuckyBox();
    Routine WrapUp_CRT();

    int cachedOrderTopBar = 0;
    int starIndex = 0;
    bool needPlayKeyAnim = false;
    bool coinsLanded = false;
    // Empty when the map does not show them.
    Ref<LevelItem> levelItem;
    Ref<Node> starButton;
    Ref<Node> keyBox;
    // The canvases that lift those above the blur.
    std::vector<Ref<Canvas>> lifted;
};
