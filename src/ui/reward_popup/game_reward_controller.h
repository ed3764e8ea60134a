#pragma once

#include "data/currency/currency_change_type.h"
#include "data/rewards/game_rewards.h"
#include "engine/core/fresh_start.h"
#include "ui/reward_boxes/box_types.h"
#include "ui/reward_flight/route.h"

class ChestReward;
class GiftBoxEventReward;
class GiftBoxReward;
class RewardItem;
struct GiftBoxArgs;

// The popup that hands over rewards: a box flies in and opens, the rewards spring into a grid, and on Claim they fly to
// the top bar, where they are credited. UIUtils::CreateGiftBox and its kin open it.
class GameRewardController : public Component {
    COMPONENT(GameRewardController, Component);

    // The popup created last.
    static Ref<GameRewardController> Instance() { return instance; }

    // --- Openers: one call for each popup, with `orderInLayer` settled. With `addImmediately` each of them credits the
    // rewards exactly once, in the frame that opens it; the counters show them when the last has landed. ---

    // A gift box or an event box.
    void OnStartEffect(const GiftBoxArgs& args);
    void OnStartEffect(const GiftBoxArgs& args, ChestType look);
    void OnStartEffectNoneActive(const GiftBoxArgs& args);
    // Takes over the top-bar state that the caller has pushed.
    void OnStartEffectIAP(const GiftBoxArgs& args);

    // --- Options, for after the opening ---

    void SetTexTitle(const std::string& term);
    void SetContentJoinTeam(const std::string& term);
    // The message terms of a box: kept, and shown nowhere, so that the box keeps its own title.
    void SetActiveMsgText(const std::string& term, const std::string& term2 = {}) {
        msgText1 = term;
        msgText2 = term2;
    }
    // The same for an event's box; the flag says whether the texts are terms, and changes nothing shown.
    void SetActiveMsgTextNew(const std::string& term, const std::string& term2, bool isKey = true) {
        msgText1 = term;
        msgText2 = term2;
        msgTextIsKey = isKey;
    }
    void SetActiveTextResName(bool active) { txtResName->SetActive(active); }
    void SetupBoxTypeEvent(BoxTypeEvent look);
    void SetOnShowClaimButton(Action callback) { onShowClaimButton = callback; }
    // After the claim the rewards fly to the top bar's counters; without it they would stay where they lie. Boxes
    // start with it on.
    void SetPlayFlyAnimation() { playFlyAnimtion = true; }
    void ShowWelcomeBackUi();

    // Opens the box again; without routes, along the usual ones.
    void PlayOpenNow(const Qavi::Tools::Routes& routes = {}) { OpenBoxShowReward(routes); }
    // The same in the plain look, with the caller's steps in place of the popup's.
    void ShowItemReward(Action onShow, Action onCompleted);

    bool IsClaim() const { return isClaim; }
    void Dispose();

    GameRewards gameReward;
    std::vector<Ref<RewardItem>> listRewardItems;

    Ref<GiftBoxReward> giftBox;
    Ref<ChestReward> chestReward;
    Ref<GiftBoxEventReward> giftBoxEventReward;
    Ref<Node> objGiftBoxTargetPosition, giftBoxEventTargetObj, flyInitObject;
    Ref<Grid> groupReward;
    Ref<Node> groupRewardPos2, groupRewardEventPosObj, titlePos2;
    Ref<RewardItem> gameRewardItem, gameRewardItemEvent, resRewardItem, upgradeFullItem;
    // The fliers from the box to a cell, and from a cell to the top bar.
    Ref<RewardItem> flyItemReward2, flyItemReward;
    Ref<Animator> objTitleShowReward, objTitleShowRewardNoHeader;
    Ref<Text> txtTitle, txtTitle2, txtResName;
    Ref<Node> headerObject, groupFireWork, welcomeBackRoot, rectMainChar;
    Ref<Image> iconLuckyBox;
    Sprite spriteBoxOpen;
    Ref<Button> btnClaim;
    Ref<Image> objFade;
    Ref<Node> objBlur;
    // The light and the confetti of the open box.
    Ref<Node> particleOpen;
    Ref<Graphic> particleFx, particleFx2;
    std::vector<Ref<Graphic>> particleRender;
    Ref<Canvas> canvasParent, canvasContent;

    float fadeValueEvent = 0.6f;
    float fadeOnDuration = 0.5f;
    float fadeOffDuration = 0.5f;
    float delayFlyItemSpawn = 0.02f;
    float flyScaleItem = 1;
    float flyScaleDuration = 0.2f;
    Vec2 offsetGroupRewardAnchorPositionRest, offsetTitleAnchorPositionRest;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    enum class CellStyle { Standard, Purchase };

    void BeginOpening(const GiftBoxArgs& args, BoxType type);
    void ShowTopBar(int restId, bool refreshCounts);
    void FinishOpening(const GiftBoxArgs& args, const Qavi::Tools::Routes& routes);
    void OnResetLayer(int order, bool topLayer);
    void ShowReward(const Qavi::Tools::Routes& routes);
    void OpenBoxShowReward(const Qavi::Tools::Routes& routes);
    void ScaleButtonClaim();
    void OnClickClaim();
    Routine IEOffFade(float delay);
    void BringInTopBar();
    void OnRewardsLanded();
    void Close();
    // Lets the counters show what the opening credited.
    void ShowCredit();

    // The grid.
    void OnInitData();
    void OnInitDataIAP();
    void AddCells(const GameRewardItem& item, CellStyle style);
    Ref<RewardItem> AddCell(Ref<RewardItem> original);
    void AddQuantityCell(const GameRewardItem& item, CellStyle style);
    void AddRestaurantCell(const GameRewardItem& item);
    void AddBonusCell(GameRewardItem item, REWARD_TYPE kind, int count);
    void AddUpgradeCell(const GameRewardItem& item);
    bool ArrangeRows();

    // The flights.
    void PlayAnimation();
    Routine IEPlayAnimation();
    void PlayAnimationEvent();
    Ref<RewardItem> CreateFlier(Ref<RewardItem> original, const RewardItem& cell);
    Ref<RewardItem> CreateBoxFlier(const RewardItem& cell);
    void PlayItemRewardFly(Ref<RewardItem> flier, Ref<RewardItem> cell, Action onFinish);
    void PlayFlyAnimation();
    Routine IESpawnItemRewardFlyGoToTopBar(std::vector<Ref<RewardItem>> cells);
    void ItemDOMoveRoutePosition(RewardItem& flier, const RewardItem& cell, Action onCompleted);

    static inline Ref<GameRewardController> instance;
    static inline const engine::FreshStart::Keep atLaunch{instance};

    bool countersBehind = false;
    BoxType boxType = BoxType::GiftBox;
    GiftBoxType giftBoxType = GiftBoxType::Type1;
    ChestType chestType = ChestType::Normal;
    float speedModifier = 0;
    bool isClaim = false;
    bool playFlyAnimtion = true;
    bool holdsTopBar = false;
    Action onClaimCb;
    Action onShowClaimButton;
    Action onPlayAnimationStart;
    std::string msgText1, msgText2;
    bool msgTextIsKey = true;
};
