/*
 * Runs a reward popup from its opening to its end. An opener stores the arguments, prepares the
 * top bar and the cells, credits the rewards if asked, and sends a box along a route, whose
 * callback starts the cells' animation. The claim clears the scene, brings in the top bar and
 * starts the flights to it; OnRewardsLanded then updates the counters and has Close dispose of the
 * popup and call the caller back. What is still owed at the end is kept in two flags:
 * countersBehind for the counters, and holdsTopBar for the top bar's state.
 */
#include "ui/reward_popup/game_reward_controller.h"

#include "data/config/restaurant_catalogue.h"
#include "data/currency/data_manager_event.h"
#include "data/hearts/heart_controller.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/effects/route_controller.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"
#include "ui/reward_boxes/chest_reward.h"
#include "ui/reward_boxes/gift_box_event_reward.h"
#include "ui/reward_boxes/gift_box_reward.h"
#include "ui/reward_flight/route_fly.h"
#include "ui/reward_popup/reward_item.h"
#include "ui/top_bar/ui_topbar_manager.h"

using namespace Qavi::Tools;

namespace {

constexpr float kDefaultSpeed = 2;
constexpr float kFadeValue = 0.8f;
// The id that stands for the newest restaurant; ShowTopBar swaps in the real one.
constexpr int kNewestRestaurant = -2;

}  // namespace

COMPONENT_FIELDS(GameRewardController, giftBox, chestReward, giftBoxEventReward, objGiftBoxTargetPosition,
                 giftBoxEventTargetObj, flyInitObject, groupReward, groupRewardPos2, groupRewardEventPosObj, titlePos2,
                 gameRewardItem, gameRewardItemEvent, resRewardItem, upgradeFullItem, flyItemReward2, flyItemReward,
                 objTitleShowReward, objTitleShowRewardNoHeader, txtTitle, txtTitle2, txtResName, headerObject,
                 groupFireWork, welcomeBackRoot, rectMainChar, iconLuckyBox, spriteBoxOpen, btnClaim, objFade, objBlur,
                 particleOpen, particleFx, particleFx2, particleRender, canvasParent, canvasContent, fadeValueEvent,
                 fadeOnDuration, fadeOffDuration, delayFlyItemSpawn, flyScaleItem, flyScaleDuration,
                 offsetGroupRewardAnchorPositionRest, offsetTitleAnchorPositionRest);

void GameRewardController::Awake() {
    instance = this;
}

void GameRewardController::Start() {
    objTitleShowReward->SetActive(false);
    btnClaim->onClick.Add(this, &GameRewardController::OnClickClaim);
    particleOpen->SetActive(false);
    if (const auto topBar = UITopbarManager::Instance()) topBar->HideTopbarMap();
}

void GameRewardController::OnStartEffect(const GiftBoxArgs& args) {
    BeginOpening(args, args.boxType);
    ShowTopBar(args.topbarRestId, true);
    Log::Trace("OnInitData2");
    OnInitData();
    FinishOpening(args, args.routes);
}

// Opens a chest whatever args.boxType says. It hands on no routes, since OpenBoxShowReward sends a
// chest along the route controller's own in any case.
void GameRewardController::OnStartEffect(const GiftBoxArgs& args, ChestType look) {
    chestType = look;
    BeginOpening(args, BoxType::Chest);
    ShowTopBar(args.topbarRestId, true);
    Log::Trace("OnInitData1");
    OnInitData();
    FinishOpening(args, {});
}

void GameRewardController::OnStartEffectNoneActive(const GiftBoxArgs& args) {
    BeginOpening(args, BoxType::GiftBox);
    ShowTopBar(args.topbarRestId, false);
    Log::Trace("OnInitData3");
    OnInitData();
    FinishOpening(args, {});
}

void GameRewardController::OnStartEffectIAP(const GiftBoxArgs& args) {
    BeginOpening(args, BoxType::GiftBox);
    OnInitDataIAP();
    FinishOpening(args, {});
}

void GameRewardController::BeginOpening(const GiftBoxArgs& args, BoxType type) {
    gameReward = args.gameReward;
    boxType = type;
    // A negative speed stands for the default of 2, while 0 is kept as it is.
    speedModifier = args.speedModifier < 0 ? kDefaultSpeed : args.speedModifier;
    // Set for purchases too, where the caller has pushed the state, so that Dispose gives it back
    // for every opener.
    holdsTopBar = true;
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Sound_Open_GiftBox);
    SetActive(true);
}

void GameRewardController::ShowTopBar(int restId, bool refreshCounts) {
    const auto topBar = UITopbarManager::Instance();
    if (!topBar) return;
    topBar->ShowTopBarCustom(gameReward.HasGem(), gameReward.HasCoin(), gameReward.HasHeart(), gameReward.HasBoost(),
                             /*blockClick=*/true, /*addGem=*/false, /*addToLists=*/true,
                             restId == kNewestRestaurant ? DataManager::GetNewestResId() : restId, refreshCounts);
}

void GameRewardController::FinishOpening(const GiftBoxArgs& args, const Routes& routes) {
    // The rewards are the player's in the frame that opens the box, which only shows them: a kill before the claim
    // loses nothing. The counters that the top bar has just read keep the old figures until the rewards land.
    if (args.addImmediately) {
        GameUtils::SaveGameRewards(gameReward, false, args.analyticDatas, args.currencyChangeType);
        countersBehind = true;
    }
    if (!RestaurantCatalogue::isShowingGiftBox) iconLuckyBox->node().SetLocalScale(0);
    onClaimCb = args.onClaimCb;
    giftBoxType = args.giftBoxType;
    OnResetLayer(args.orderInLayer, args.topLayerOrder);
    // Runs before the box sets off, so what the caller changes here is in place when it does.
    args.initCb();
    ShowReward(routes);
}

// Needs boxType, so BeginOpening has to come first. With an order of 20, a shared popup order of
// 15 is raised to 20, while one of 25 stays.
void GameRewardController::OnResetLayer(int order, bool topLayer) {
    const std::string layer = topLayer ? "UITop" : PopupManager::UI_LAYER;
    canvasParent->SetSorting(layer, order);
    // The fresh orders below must lie over the backdrop, or it would cover the claim button.
    PopupManager::popupOrderInLayer = std::max(PopupManager::popupOrderInLayer, order);
    // The sequence of these calls is the layering: each takes a fresh order, so the content lies
    // over both effects and the particles over the content.
    particleFx->SetSorting(layer, PopupManager::IncreasePopupOrder(1));
    particleFx2->SetSorting(layer, PopupManager::IncreasePopupOrder(1));
    canvasContent->SetSorting(layer, PopupManager::IncreasePopupOrder(1));
    for (const Ref<Graphic>& particles : particleRender) {
        particles->SetSorting(layer, PopupManager::IncreasePopupOrder(1));
    }
    if (boxType == BoxType::Chest && chestReward) chestReward->SetupCanvas(layer);
}

void GameRewardController::SetTexTitle(const std::string& term) {
    I18nExtension::SetTextI18n(txtTitle, term);
}

void GameRewardController::SetContentJoinTeam(const std::string& term) {
    txtTitle2->SetActive(true);
    I18nExtension::SetTextI18n(txtTitle2, term);
    // Hidden before the pointer is replaced, as the old title can't be reached through it
    // afterwards. From then on the claim plays its closing animation on the title without a
    // header.
    objTitleShowReward->SetActive(false);
    objTitleShowReward = objTitleShowRewardNoHeader;
    Invoke("Fireworks", 0.5f, [this] { groupFireWork->SetActive(true); });
}

void GameRewardController::SetupBoxTypeEvent(BoxTypeEvent look) {
    giftBoxEventReward->Setup(look);
}

void GameRewardController::ShowWelcomeBackUi() {
    rectMainChar->SetAnchoredPosition({-1000, rectMainChar->AnchoredPosition().y});
    Tween::MoveAnchoredX(rectMainChar, -400, 0.8f);
    welcomeBackRoot->SetActive(true);
}

void GameRewardController::ShowReward(const Routes& routes) {
    iconLuckyBox->sprite = spriteBoxOpen;
    groupReward->SetActive(true);
    btnClaim->SetActive(false);
    OpenBoxShowReward(routes);
}

// Can run again on an open popup, so every look is switched off before the one that fits boxType
// starts.
void GameRewardController::OpenBoxShowReward(const Routes& routes) {
    if (!giftBox || !chestReward) return;
    giftBox->SetActive(false);
    chestReward->SetActive(false);
    giftBoxEventReward->SetActive(false);

    const Ref<RouteController> catalogue = RouteController::Instance();
    // The caller's routes count only for a gift box or an event box, and only if there are some.
    const Routes& way = routes.empty() || boxType == BoxType::Chest ? catalogue->routesGameReward : routes;
    const bool isEvent = boxType == BoxType::Event;
    // The setup belongs to the route controller and not to this popup, so the target is written
    // anew at each opening, before the box starts.
    catalogue->GameRewardSetup().target = (isEvent ? giftBoxEventTargetObj : objGiftBoxTargetPosition)->Position();
    if (isEvent) {
        giftBoxEventReward->StartOpenBox(way, Bind(&GameRewardController::PlayAnimationEvent), speedModifier);
        onPlayAnimationStart = giftBoxEventReward->Bind(&GiftBoxEventReward::OnPlayAnimationStart);
    } else if (boxType == BoxType::Chest) {
        chestReward->StartOpenBox(way, Bind(&GameRewardController::PlayAnimation), speedModifier, chestType);
    } else {
        giftBox->StartOpenBox(way, Bind(&GameRewardController::PlayAnimation), {}, speedModifier, giftBoxType);
    }
    objFade->SetActive(true);
    Tween::Fade(objFade, isEvent ? fadeValueEvent : kFadeValue, fadeOnDuration).SetEase(Ease::Linear);
}

// An event popup takes the gift box branch here, and the backdrop is left as it is.
void GameRewardController::ShowItemReward(Action onShow, Action onCompleted) {
    if (!giftBox || !chestReward) return;
    giftBox->SetActive(false);
    chestReward->SetActive(false);
    const Routes& way = RouteController::Instance()->routesGameReward;
    if (boxType == BoxType::Chest) {
        chestReward->StartOpenBox(way, onShow, RouteFly::kKeepSpeed, ChestType::Normal);
    } else {
        giftBox->StartOpenBox(way, onShow, onCompleted, RouteFly::kKeepSpeed, GiftBoxType::Type1);
    }
}

void GameRewardController::ScaleButtonClaim() {
    // A call that comes after the claim must not bring the button back.
    if (isClaim) return;
    btnClaim->SetActive(true);
    // Emptied before it runs, so the callback fires once even if the box is opened again.
    std::exchange(onShowClaimButton, {})();
}

void GameRewardController::OnClickClaim() {
    isClaim = true;
    AudioManager::Instance()->PlaySoundBtn();
    if (objTitleShowReward->IsActiveSelf()) objTitleShowReward->Play("Close");
    welcomeBackRoot->SetActive(false);
    particleFx->SetActive(false);
    particleFx2->SetActive(false);
    for (const Ref<Graphic>& particles : particleRender) particles->SetActive(false);
    // The fade starts after half a second, about when the top bar is brought in. With the default
    // duration of 0.5 the backdrop is gone roughly a second after the tap.
    StartRoutine(IEOffFade(0.5f));
    objBlur->SetActive(false);
    if (boxType == BoxType::GiftBox) {
        giftBox->Close();
        Log::Info("============> claim click");
    }
    btnClaim->SetActive(false);
    UIUtils::DelayCall(0.5f, Bind(&GameRewardController::BringInTopBar)).SetTarget(this);
}

Routine GameRewardController::IEOffFade(float delay) {
    co_await WaitSeconds(delay);
    Tween::Fade(objFade, 0, fadeOffDuration).SetEase(Ease::Linear).OnComplete(Bind([this] {
        objFade->SetActive(false);
    }));
}

void GameRewardController::BringInTopBar() {
    // Without flights there is nothing to wait for, so the closing steps begin at once.
    if (!playFlyAnimtion) return OnRewardsLanded();
    const Action fly = Bind([this] {
        // The top bar calls back when its entrance is over, and the popup may have been destroyed
        // or hidden by then.
        if (IsAlive() && IsActiveInTree()) PlayFlyAnimation();
    });
    const auto topBar = UITopbarManager::Instance();
    if (topBar && topBar->topBarMap) {
        topBar->ShowTopBarMapRunAnimMove(fly);
    } else {
        fly();
    }
}

// Leaves the updated counters in view for 0.6 seconds before the popup closes.
void GameRewardController::OnRewardsLanded() {
    ShowCredit();
    UIUtils::DelayCall(0.6f, Bind(&GameRewardController::Close)).SetTarget(this);
}

void GameRewardController::Close() {
    // Copied first, because Dispose destroys the node and OnDestroy empties the member. The
    // callback runs only after the popup has given back the top bar and left the list of gift
    // boxes, so it can open the next one.
    const Action next = onClaimCb;
    Dispose();
    UIUtils::RemoveGiftBox(this);
    next();
    const Ref<PopupManager> popups = PopupManager::Instance();
    // Checked after the callback, so hearts without limit that it grants count as well. During
    // play they close the popup that sells hearts.
    if (GameUtils::InSceneGamePlay() && popups->IsActivePopup(UIConstants::UIBuyHeart) &&
        HeartController::CheckHasTimeInfinity()) {
        popups->GetActiveUIPopup(UIConstants::UIBuyHeart)->OnClickBtnClose();
    }
}

void GameRewardController::Dispose() {
    // Catches a popup that is disposed of before its rewards land; after a normal landing the flag
    // is already false.
    if (countersBehind) ShowCredit();
    const auto topBar = UITopbarManager::Instance();
    // The exchange clears the flag even without a top bar, so a second call can't give back a
    // state that belongs to another popup.
    if (std::exchange(holdsTopBar, false) && topBar) topBar->UpdateTopBarState();
    gameReward = {};
    SetActive(false);
    Destroy(node());
}

void GameRewardController::OnDestroy() {
    // Covers a node that is destroyed without Dispose, for which the counters would otherwise stay
    // behind.
    if (countersBehind) ShowCredit();
    onClaimCb = onShowClaimButton = onPlayAnimationStart = {};
}

void GameRewardController::ShowCredit() {
    // Cleared before the event goes out, so a listener that ends the popup does not raise it a
    // second time.
    countersBehind = false;
    DataManagerEvent::RaiseCurrencyEvents(DATA_CURRENCY::GEMS, 0);
}
