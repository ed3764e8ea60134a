#pragma once

#include "data/rewards/game_rewards.h"
#include "ui/reward_flight/route.h"
#include "ui/reward_flight/route_setup.h"

class EffectFlyReward;
class GameRewardController;
namespace Qavi::Tools {
class RouteFly;
}

// The view of one reward: its icon over a plate with the quantity. It serves as a cell and as a flier.
class RewardItem : public Component {
    COMPONENT(RewardItem, Component);

    // The kinds whose quantity a view writes as a duration, and the text in either form.
    static bool ShowsTime(REWARD_TYPE kind);
    static std::string QuantityText(const GameRewardItem& reward, bool asTime);

    // --- Binding. Without a sprite the icon is the item's own. ---

    void Init(const GameRewardItem& reward, bool fade = false);
    void SetDataItem(const GameRewardItem& reward, Sprite sprite = {});
    void SetDataItem(const GameRewardItem& reward, float scale, Sprite sprite = {});
    // The kind NONE and a negative amount stand for the item's own.
    void SetDataItem(const GameRewardItem& reward, REWARD_TYPE kind, int amount, const std::string& text,
                     Sprite sprite = {});
    void SetDataItem(const GameRewardItem& reward, float scale, REWARD_TYPE kind, int amount, const std::string& text,
                     Sprite sprite = {});
    // The spin wheel's form, which pops.
    void SetData(const GameRewardItem& reward);
    void LoadIcon(const GameRewardItem& reward);
    void SetText(const std::string& text) { txtRewards->SetText(text); }
    void SetTextNumber(const std::string& text);
    void SetTextNumber(const GameRewardItem& reward);

    const GameRewardItem& Item() const { return item; }
    Ref<Qavi::Tools::RouteFly> MyRouteFly() const;

    // --- Looks ---

    // Sorts the view above every popup.
    void SetupLayer();
    // An alpha of 0 fades the icon in.
    void SetImage(Sprite sprite, float alpha = 0);
    void SetImgIconActive(bool active) { imgIcon->SetActive(active); }
    void SetImgIconGlowActive(bool active) { imgIconGlow->SetActive(active); }
    void LoadItemImgGlow(Callback<Sprite> onLoaded) const;
    void OnFadeItemImgGlow(Action onFinish);
    void HideImgQtyAndText() { SetQuantityActive(false); }
    void ShowImgQtyAndText() { SetQuantityActive(true); }
    // Makes the plate invisible and, only with `fade`, brings it up to `amount` and calls back.
    void SetAlphaImgRewardBG(float amount, bool fade, Action onFinish = {});
    void ResizeFitText();
    void SetIsBoxEventItem(bool value) { isBoxEventItem = value; }
    void SetActiveParticle(bool active);
    void SetActiveLightRotation();
    void PlayHideAnim();

    // --- Flights. A view without a RouteFly only shows itself for those along a route. ---

    // With `scale` the view first takes its own `scaleOrigin`. It hides itself on arrival.
    virtual void PlayFlyToTopBar(const Qavi::Tools::Routes& routes, const Qavi::Tools::RouteSetup& setup,
                                 Action onComplete, float speed, bool scale, Ref<EffectFlyReward> trail = {});
    virtual void PlayFlyToTopBar(const Qavi::Tools::RouteSetup& setup, Action onComplete, bool scale);
    virtual void PlayFlyToNodelivery(const Qavi::Tools::RouteSetup& setup, Action onComplete, bool scale);
    virtual void PlayFlyToItemReward(const Qavi::Tools::RouteSetup& setup, Action onComplete);
    void PlayFlyToTopBarNormal(Vec2 endPosition, float timeDuration, Action onHideCallBack, float delay,
                               bool playRotate);
    // With `playBoxAnim` the popup opens its box again, and the view sets off when that shows its rewards.
    void PlayFlyAnimation(Vec2 target, float delay, float duration, Action onComplete,
                          Ref<GameRewardController> popup = {}, bool playBoxAnim = false);

    Ref<Image> imgIcon;
    Ref<Text> txtRewards;
    // The rest of the parts may be absent.
    Ref<Image> imgRewardBG;
    Ref<Node> rootObj;
    Ref<Image> imgIconGlow;
    Ref<Node> flyAnimation;
    Ref<Node> lightRotationParticle;
    std::vector<Ref<Particles>> particleSystemRender;
    Ref<EffectFlyReward> effectFlyReward;
    float delayFly = 1;
    Qavi::Tools::ScaleSetup scaleOrigin{.value = 1};

    REWARD_TYPE type = REWARD_TYPE::COIN;
    int quantity = 0;

private:
    void ShowIcon(Sprite sprite, float alpha);
    void SetQuantityActive(bool active);
    bool ShowForFlight();
    Routine IEPlayFlyToTopBarRoute(Qavi::Tools::Routes routes, Qavi::Tools::RouteSetup setup, Action onComplete,
                                   float speed, bool isScale);
    void SpawnTrail(const Qavi::Tools::Routes& routes, const Qavi::Tools::RouteSetup& setup);

    GameRewardItem item;
    Tween iconFade;
    bool isBoxEventItem = false;
};
