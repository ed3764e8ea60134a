/*
 * Plays the win's rewards over the map once that scene has loaded. Show starts Open_CRT, which
 * sets the coin texts and fades the blur; PlayAnimation then arranges the sorting orders and
 * starts Celebrate_CRT, which runs the coin, key and star flights in turn. Highlight must come
 * before the key and the star, because it finds their targets and lifts them above the blur.
 * WrapUp_CRT undoes the lifting and closes the screen, either directly or after a lucky box has
 * been claimed.
 */
#include "level/results/ui_game_win_fx.h"

#include "data/config/game_config_manager.h"
#include "data/currency/data_manager_event.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "events/golden_box/golden_box_manager.h"
#include "events/special/special_event_manager.h"
#include "foundation/scenes/scene_name.h"
#include "level/play/gameplay_manager.h"
#include "level/results/coin_shower.h"
#include "level/results/level_result.h"
#include "level/results/ui_game_win.h"
#include "progression/level_select/level_item.h"
#include "progression/level_select/ui_select_level.h"
#include "progression/rules/api_item_map_support.h"
#include "shop/store/table_lucky_box.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/effects/ui_coin_fly_anim.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/map_view/map_hud_view.h"
#include "ui/map_view/map_view.h"
#include "ui/popups/popup_manager.h"
#include "ui/reward_flight/route_setup.h"
#include "ui/top_bar/top_bar_view.h"

using Gameplay::GameplayManager;

// The routes may be left unset, which is why GiveLuckyBox checks for an empty list before it takes
// the first one.
COMPONENT_FIELDS(UIGameWinFx, targetAlphaWhenOpen, speedFadeBlurWhenOpen, uiGameWin, coinRoot, starRoot, keyRoot,
                 txtCoin, txtStar, txtKey, rootCoinImages, rootStarImages, rootKeyImages, coinFly, starFly, keyFly,
                 starImage, keyImage, greyStarSprite, particleStar, particleStarSilver, particleKey, blur, blurBack,
                 loading, Optional(routes));

namespace {

constexpr float KEY_DELAY = 0;
constexpr float STAR_TARGET_SIZE = 0.3f;
constexpr float KEY_TARGET_SIZE = 0.4f;
constexpr float ANIMATION_STAR_DURATION = 0.7f;
constexpr float ANIMATION_KEY_DURATION = 0.7f;
constexpr float CURVE_CONTROL_LENGTH_MOD = 0.2f;
constexpr float STAR_CURVE_CENTER_OFFSET_MOD = 0.3f;
constexpr float KEY_CURVE_CENTER_OFFSET_MOD = 0;
constexpr float kCountSeconds = 0.7f;
// Sorting order of the lifted map buttons. PlayAnimation keeps the blur at 9 or lower and the win
// screen at 11 or higher around it.
constexpr int kLiftedOrder = 10;

// Two cubic Bezier pieces, each given as its end point and then its two control points. From (0,
// 0) to (10, 0) the bend is 2 and the middle (5, 0): the coin leaves upwards, passes the middle
// moving left and reaches the target from below, which draws an S.
std::vector<Vec2> CoinPath(Vec2 from, Vec2 to) {
    const float bend = CURVE_CONTROL_LENGTH_MOD * Distance(from, to);
    const Vec2 middle = (from + to) / 2;
    return {middle, from + Vec2{0, bend}, middle + Vec2{bend, 0}, to, middle - Vec2{bend, 0}, to - Vec2{0, bend}};
}

// Swoops under its lower end by a share of the distance and comes up to the target; with no dip it glides in level.
std::vector<Vec2> SwoopPath(Vec2 from, Vec2 to, float dip) {
    const float distance = Distance(from, to);
    const float bend = CURVE_CONTROL_LENGTH_MOD * distance;
    // From (0, 0) to (3, 4) with a dip of 0.3 the distance is 5, so the middle lies at (1.5,
    // -1.5), below both ends, and the last control point (3, 3) brings the flier up into the
    // target.
    const Vec2 middle{(from.x + to.x) / 2, std::min(from.y, to.y) - dip * distance};
    const Vec2 approach = dip > 0 ? Vec2{0, bend} : Vec2{bend, 0};
    return {middle, from - Vec2{0, bend}, middle - Vec2{bend, 0}, to, middle + Vec2{bend, 0}, to - approach};
}

// A star or a key on its way to the map.
struct Flight {
    Ref<Node> flier;
    Ref<Image> picture;
    Vec2 from;
    Vec2 to;
    float dip;
    float seconds;
    float endScale;
    float degreesPerSecond;
    Ref<Particles> burst;
};

// The tween moves the flier while the loop turns it frame by frame, so the routine ends with the
// move. At 360 degrees per second a flight of 0.7 seconds turns it by about 252 degrees. The
// shrinking applies to the picture, not to the flier. The burst is placed on the target before it
// plays.
Routine Fly_CRT(Flight flight) {
    flight.flier->SetActive(true);
    flight.flier->SetPosition(flight.from);
    Tween::Scale(flight.picture->node(), flight.endScale, flight.seconds);
    const std::vector<Vec2> path = SwoopPath(flight.from, flight.to, flight.dip);
    const Tween move = Tween::Path(flight.flier, path, flight.seconds, PathType::CubicBezier).SetEase(Ease::Linear);
    while (move.IsActive()) {
        flight.flier->SetLocalRotation(flight.flier->LocalRotation() + flight.degreesPerSecond * Clock::DeltaTime());
        co_await NextFrame();
    }
    flight.flier->SetActive(false);
    flight.burst->node().SetPosition(flight.to);
    flight.burst->SetActive(true);
    flight.burst->Play();
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Win_Star_Key_FX);
}

void CountCoinInTopBar(bool isLast, int stored) {
    const Ref<TopBarView> bar = TopBarView::Instance();
    if (!bar) return;
    bar->BounceCoinBar();
    bar->EmitGotCoinEffect();
    // Earlier arrivals add one coin each. The last one counts up to the stored balance, so the bar
    // ends on the true total however many coins flew.
    if (!isLast) return bar->AddCoin(1);
    const Callback<int> show = [bar](int coins) { bar->UpdateCoinText(coins); };
    UIUtils::CountNumberAnim(bar->GetCoin(), stored, kCountSeconds, show, [] {
        DataManagerEvent::RaiseCurrencyEvents(DATA_CURRENCY::COINS, 0);
    }).SetTarget(bar);
}

Routine Blink_CRT(Ref<Node> node) {
    if (!node) co_return;
    node->SetActive(false);
    co_await NextFrame();
    // The node may have been destroyed during the frame of waiting, so it is checked again.
    if (node) node->SetActive(true);
}

}  // namespace

void UIGameWinFx::Start() {
    Scenes::Loaded().Add(this, &UIGameWinFx::OnSceneLoaded);
}

void UIGameWinFx::OnSceneLoaded(const std::string& scene) {
    if (scene != SceneName::SCENE_MAP) return;
    // Other scenes may load before the map, so the listener stays until the map arrives and then
    // removes itself, which makes the show run once.
    Scenes::Loaded().Remove(this, &UIGameWinFx::OnSceneLoaded);
    Invoke("Show", 0.5f, [this] { Show(); });
}

void UIGameWinFx::Show() {
    if (const auto mapButtons = MapHudView::Instance()) mapButtons->TurnOnBlurInCanvasMap();
    blurBack->SetActive(false);
    AudioManager::Instance()->PlaySoundOpenPopup();
    // Copied into a member because Highlight and Celebrate_CRT need the answer later. A replayed
    // level flies no key even when the shared flag is set.
    needPlayKeyAnim = APIItemMapSupport::needPlayAddKeyAnim && !uiGameWin->IsReplayLevel;
    keyRoot->SetActive(needPlayKeyAnim);
    StartRoutine(Open_CRT());
}

Routine UIGameWinFx::Open_CRT() {
    co_await NextFrame();
    // The exchange reads the flag and clears it in one step, so a doubled win does not double the
    // next one. With 40 coins the text shows 80 after a watched video and 40 otherwise.
    const int coin = GameplayManager::Coin * (std::exchange(UIGameWin::isWatchAds, false) ? 2 : 1);
    txtCoin->SetText(Strings::ToString(coin));
    if (const auto bar = TopBarView::Instance()) {
        // The coins are already in the save, so the bar is set back by this win's amount and the
        // flight can count it up again.
        bar->UpdateCoinText(DataManager::GetRestaurantCoins(uiGameWin->idRes) - coin);
    }
    loading->SetActive(false);
    // At the default values a blur that starts at an alpha of 1 needs half a second to reach 0.6.
    while (blur->Alpha() > targetAlphaWhenOpen) {
        blur->SetAlpha(blur->Alpha() - speedFadeBlurWhenOpen * Clock::DeltaTime());
        co_await NextFrame();
    }
    PlayAnimation();
}

void UIGameWinFx::PlayAnimation() {
    const Ref<UISelectLevel> levels = UISelectLevel::Instance();
    if (levels && uiGameWin->IsReplayLevel) levels->SetTextBtnNextLvPre();

    // Popup orders only grow, so put the lifted buttons between the blur and the flights whatever they have reached.
    int& blurOrder = uiGameWin->blurCanvas->sortingOrder;
    int& order = uiGameWin->uiCanvas->sortingOrder;
    // The references write straight into the canvases. A screen at order 5 is raised to 11, which
    // puts the top bar at 12 and the shared popup order at 12 or higher.
    blurOrder = std::min(blurOrder, kLiftedOrder - 1);
    order = std::max(order, kLiftedOrder + 1);
    PopupManager::popupOrderInLayer = std::max(PopupManager::popupOrderInLayer, order + 1);
    if (const auto bar = TopBarView::Instance()) {
        // Kept for WrapUp_CRT, which gives the bar its old order back.
        cachedOrderTopBar = bar->GetOrderInLayer();
        bar->OnSetLayerTopbar(order + 1);
    }
    if (uiGameWin->IsSilverStar()) starImage->sprite = greyStarSprite;
    StartRoutine(Celebrate_CRT());
}

Routine UIGameWinFx::Celebrate_CRT() {
    co_await FlyCoins_CRT();
    Highlight();
    if (needPlayKeyAnim) co_await FlyKey_CRT();
    co_await FlyStar_CRT();
    // With a lucky box the routine ends here, and the claim callback starts WrapUp_CRT instead.
    if (HasLuckyBox()) {
        GiveLuckyBox();
    } else {
        co_await WrapUp_CRT();
    }
}

Routine UIGameWinFx::FlyCoins_CRT() {
    FadeOutReward(rootCoinImages, txtCoin);
    const Ref<TopBarView> bar = TopBarView::Instance();
    // Without a bar there is no target, and without coins nothing to fly, so the celebration goes
    // straight on.
    if (!bar || GameplayManager::Coin < 1) co_return;
    LevelResult::ShowCoinIcon(coinFly->skeleton.As<Image>());
    co_await PlayCoinShower({.coinFly = coinFly,
                             .parent = node(),
                             .amount = GameplayManager::Coin,
                             .source = coinRoot->Position(),
                             .target = bar->iconCoin->node().Position(),
                             .path = CoinPath,
                             .onArrive = Bind([this](bool isLast, int stored) {
                                 CountCoinInTopBar(isLast, stored);
                                 // Once set by the last coin it stays set, and it is what ends the
                                 // wait below.
                                 coinsLanded |= isLast;
                             })});
    co_await WaitUntil([this] { return coinsLanded; });
}

void UIGameWinFx::Highlight() {
    const Ref<UISelectLevel> levels = UISelectLevel::Instance();
    if (!levels) return;
    // Class counts from one and the list of stars from zero, so Class 2 gives index 1. The star is
    // hidden here so that the flying one can fill its place on landing.
    starIndex = APIItemMapSupport::lastLvPlay ? APIItemMapSupport::lastLvPlay->Class - 1 : 0;
    levelItem = levels->GetLastLevelPlayItem();
    if (levelItem) levelItem->HideStar(starIndex);
    // After a replay the star flies to the next level button, otherwise to the item of the level
    // just played.
    if (uiGameWin->IsReplayLevel) {
        if (levels->btnNextLevel) starButton = levels->btnNextLevel->node();
    } else if (levelItem) {
        starButton = levelItem->node();
    }
    if (needPlayKeyAnim && levels->itemLevelKey) keyBox = levels->itemLevelKey->node();

    // Targets that the map does not show are empty and skipped. The added canvases are remembered
    // so that WrapUp_CRT can remove them.
    for (const Ref<Node>& button : {starButton, keyBox}) {
        if (!button) continue;
        lifted.push_back(button->AddComponent<Canvas>());
        lifted.back()->SetSorting(PopupManager::UI_LAYER, kLiftedOrder);
    }
}

Routine UIGameWinFx::FlyKey_CRT() {
    co_await WaitSeconds(KEY_DELAY);
    FadeOutReward(rootKeyImages, txtKey);
    // The reward on the screen fades out even if the map has no box for the key to fly to.
    if (!keyBox) co_return;
    co_await Fly_CRT({keyFly, keyImage, keyRoot->Position(), keyBox->Position(), KEY_CURVE_CENTER_OFFSET_MOD,
                      ANIMATION_KEY_DURATION, KEY_TARGET_SIZE, -360, particleKey});
    if (const auto levels = UISelectLevel::Instance()) levels->UpdateRequireKey();
    BumpOnLanding(keyBox);
}

Routine UIGameWinFx::FlyStar_CRT() {
    FadeOutReward(rootStarImages, txtStar);
    if (!starButton) co_return;
    const bool replay = uiGameWin->IsReplayLevel;
    const bool silver = uiGameWin->IsSilverStar();
    // Outside a replay starButton comes from levelItem, so past the check above levelItem was
    // found too. An index outside the list, such as -1 from a Class of 0, falls back to the middle
    // of the button's node.
    const bool hasSocket = !replay && starIndex >= 0 && starIndex < Count(levelItem->listStar);
    const Vec2 target = hasSocket ? levelItem->listStar[starIndex]->node().Position() : starButton->Position();
    co_await Fly_CRT({starFly, starImage, starRoot->Position(), target, replay ? 0 : STAR_CURVE_CENTER_OFFSET_MOD,
                      ANIMATION_STAR_DURATION, STAR_TARGET_SIZE, 360, silver ? particleStarSilver : particleStar});

    if (levelItem && silver) levelItem->SetUpGreyStar(starIndex);
    if (levelItem && !silver) levelItem->SetUpStarNormal(starIndex);
    // The flight took several frames, so the map's nodes are checked again before use.
    if (!starButton) co_return;
    if (replay) UISelectLevel::Instance()->UpdateEasyButtonLevel();
    BumpOnLanding(starButton, replay ? Vec2{1, 1} : starButton->LocalScale());
}

bool UIGameWinFx::HasLuckyBox() const {
    // The box belongs to the highest stage of a restaurant other than the first, and neither
    // replays nor special events give it.
    return uiGameWin->idRes != 1 && uiGameWin->tier == APIItemMapSupport::GetMaxStageRestaurant(uiGameWin->idRes) &&
           !uiGameWin->IsReplayLevel && !EventSP::SpecialEventManager::IsPlaySpecialEvent();
}

void UIGameWinFx::GiveLuckyBox() {
    const TableLuckyBox& table = *GameConfigManager::Instance()->tableLucky;
    // Either the whole rewardsAb set or one weighted draw from the table. In the first-time case
    // below each quantity doubles, so 3 becomes 6.
    GameRewards rewards = table.enableAllReward == 1 ? table.rewardsAb : GameUtils::RandomByWeight(table.rewards);
    if (GoldenBoxManager::IsFirstTime(uiGameWin->level, uiGameWin->idRes, uiGameWin->tier)) {
        for (GameRewardItem& item : rewards.config) item.quantity *= 2;
        GameAnalyticManager::TrackEvent("GoldenBoxClaim");
    }
    const Action onClaimed = Bind([this] {
        // The claim can come after this screen is gone. Otherwise the coin text counts up first,
        // and the end of that count starts the closing.
        if (!IsAlive()) return;
        UIUtils::OnPlayCountAnimation(0, GameplayManager::Coin, kCountSeconds, txtCoin, "",
                                      Bind([this] { StartRoutine(WrapUp_CRT()); }));
    });
    const Vec2 from = starButton ? starButton->Position() : Vec2{};
    if (!routes.empty()) routes.front()->Init(from, {});
    UIUtils::CreateGiftBox({.routeSetup = Qavi::Tools::RouteSetup::From(from, 0.5f),
                            .gameReward = rewards,
                            .onClaimCb = onClaimed,
                            .autoPlay = true,
                            .speedModifier = 1,
                            .analyticDatas = LevelResult::ChangeData(EVENT_NAME::LUCKY_BOX),
                            .routes = routes});
    GoldenBoxManager::CheckSetKeyFirstTime();
}

Routine UIGameWinFx::WrapUp_CRT() {
    co_await WaitSeconds(0.5f);
    // The canvases go before the buttons blink, so the buttons come back on without their own
    // sorting.
    for (const Ref<Canvas>& canvas : lifted) DestroyComponent(canvas);
    if (!uiGameWin->IsReplayLevel) co_await Blink_CRT(starButton);
    co_await Blink_CRT(keyBox);
    if (const auto bar = TopBarView::Instance()) bar->OnSetLayerTopbar(cachedOrderTopBar);
    co_await NextFrame();

    if (const auto levels = UISelectLevel::Instance()) Layout::Rebuild(levels->node());
    uiGameWin->Close();
    // Cleared so that a later win does not fly this key again.
    APIItemMapSupport::needPlayAddKeyAnim = false;
    if (const auto map = MapView::Instance()) map->CanAutoPopLists();
}
