/*
 * Fills and animates the popup for a won tour level. Enabling it copies the tour's current level,
 * works out the amounts for the mode played, sends the win event and books the coins. Showing it
 * then counts the amounts up one after another, each step also raising the total. Display and
 * money are separate: the count-up reads numCoinEarn, numCoinTip and numCoinCombo, while booking
 * reads GameplayManager::Coin. The four amount buttons share one info bubble, which closes on a
 * second press, a timer or a touch.
 */
#include "world_tour/results/ui_game_win_world_tour.h"

#include "content/bundles/resource_manager.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "level/hud/ui_manager.h"
#include "level/play/gameplay_manager.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"
#include "ui/reward_flight/one_item_reward.h"
#include "ui/top_bar/top_bar_view.h"
#include "ui/top_bar/ui_topbar_manager.h"
#include "world_tour/tour/world_tour_manager.h"

using Gameplay::GameplayManager;
using Gameplay::MODE_GAMEPLAY;

COMPONENT_FIELDS(UIGameWinWorldTour, txtLevel, txtCoinEarn, txtCoinFood, txtTip, txtCombo, txtTotalCoin, txtTargetEarn,
                 groupTartgetEarn, iconTypeLevel, iconTip, iconCombo, iconCoinAds, sprLike, sprDish, sprRushHour,
                 sprCustomer, sprTipDisable, sprComboDisable, sprStarWin, imgStarWin, iconGift, btnGreat, btnTotalCoin,
                 btnEarn, btnTip, btnCombo, flareCoinEarn, flareCoinTip, flareCoinCombo, flareCoinTotal, spineCoin,
                 flyCoinEarn, flyCoinTip, flyCoinCombo, Optional(mainChar), bubbleInfor, txtInfor);

namespace {

constexpr float kStepSeconds = 0.7f;
constexpr float kBubbleSeconds = 5;
constexpr float kCoinSpin = 3.4999998f;

// Without a current row the ratio is 0, so a converted count pays 0 coins on screen and its
// count-up step is left out.
int ConvertRatio() {
    const Gameplay::GameplayDataRow* row = Gameplay::GameplayDataManager::Instance()->CurrentGameplayDataRow();
    return row ? row->convertCoinRatio : 0;
}

// Switching the node off first makes the second call a real activation even when the flare is
// still on from an earlier step.
void Replay(Ref<Node> flare) {
    flare->SetActive(false);
    flare->SetActive(true);
}

}  // namespace

void UIGameWinWorldTour::OnEnable() {
    Base::OnEnable();
    // These three are copied before the calls below, since TrackWin and BookCoins read the copies.
    level = WorldTourManager::worldTourLvl;
    idRes = WorldTourManager::currentRest;
    tier = WorldTourManager::currentTier;
    // Each button drops this screen's earlier handler before adding it again, because OnEnable can
    // run more than once and a doubled handler would open and close the bubble in one press.
    btnGreat->onClick.RemoveAll(this);
    btnGreat->onClick.Add(this, &UIGameWinWorldTour::OnCLickButtonGreat);
    btnTotalCoin->onClick.RemoveAll(this);
    btnTotalCoin->onClick.Add(this, &UIGameWinWorldTour::OnClickBtnTotal);
    btnTip->onClick.RemoveAll(this);
    btnTip->onClick.Add(this, &UIGameWinWorldTour::OnClickBtnTip);
    btnCombo->onClick.RemoveAll(this);
    btnCombo->onClick.Add(this, &UIGameWinWorldTour::OnClickBtnCombo);
    btnEarn->onClick.RemoveAll(this);
    btnEarn->onClick.Add(this, &UIGameWinWorldTour::OnClickBtnEarn);
    // Sets the amounts and the explanation text that the count-up and the Earn button use later,
    // so it belongs here and not in OnShow.
    ShowAmounts();
    ShowStar();
    TrackWin();
    BookCoins();
    if (mainChar) mainChar->SetActive(!GameUtils::IsScreenIpad());
}

void UIGameWinWorldTour::Start() {
    Base::Start();
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Game_Win);
    AudioManager::Instance()->ResetMusicGamePlay();
}

// The level's coins are booked once, in the frame that opens the screen at the level's end; the count-up only shows
// them.
void UIGameWinWorldTour::BookCoins() {
    // The exchange sets the mark and returns its old value: the first call gets false and books, a
    // second enable before the next OnHide gets true and leaves.
    if (std::exchange(coinsBooked, true)) return;
    DataManager::AddRestaurantCoins(idRes, GameplayManager::Coin,
                                    {{"change_type", "GAME_WIN_WORLD_TOUR"}, {"location", "GAMEPLAY"}});
}

void UIGameWinWorldTour::OnShow() {
    Base::OnShow();
    UITopbarManager::Instance()->ShowTopBarUpgrade(true, GameplayManager::CurrentRestaurant, false);
    // Remembers that this screen changed the top bar, so that OnHide knows it has something to
    // restore.
    topBarPushed = true;
    PlayAddCoinAnimation();
}

void UIGameWinWorldTour::OnHide(Action onHideDone) {
    // Hiding ends this win, so the next time the screen is enabled its coins are booked again.
    coinsBooked = false;
    Base::OnHide(onHideDone);
    // Restores the top bar once for each show; a hide without a show before it, or a second hide,
    // leaves the bar alone.
    if (std::exchange(topBarPushed, false)) UITopbarManager::Instance()->UpdateTopBarState();
}

void UIGameWinWorldTour::OnDestroy() {
    // The bubble timer is started without a target, so it is stopped by hand here, along with the
    // count-up.
    tHide.Kill();
    countUp.Kill();
    Base::OnDestroy();
}

// Resets the amounts and then takes the first mode that matches, in the order rush hour, like,
// dishes, customers, coins. If there is no row or no mode matches, the amounts stay 0 and the
// count-up has no steps.
void UIGameWinWorldTour::ShowAmounts() {
    I18nExtension::SetTextI18n(txtLevel, "Event/world_tour_level_format",
                               {{"LEVEL", WorldTourManager::worldTourLvl}, {"TIER", WorldTourManager::currentTier}});
    for (const Ref<Text>& label : {txtCoinEarn, txtTip, txtCombo}) label->SetText("0");
    groupTartgetEarn->SetActive(false);
    numCoinEarn = numCoinTip = numCoinCombo = 0;
    paramTextEarn.clear();
    // The modes of the row being played, which the level controller counts by.
    const Gameplay::GameplayDataRow* row = Gameplay::GameplayDataManager::Instance()->CurrentGameplayDataRow();
    // Tests the row for null as well, so each branch below can rely on a row being there.
    const auto isMode = [row](MODE_GAMEPLAY mode) { return row && row->IsMode(mode); };
    // Shared by the three goals that pay by count. With 12 likes and a ratio of 5, Earn becomes
    // 60. Tips are not paid in these modes, so their column and button are hidden and numCoinTip
    // keeps its 0.
    const auto goal = [this](int count, Sprite icon, const char* term) {
        numCoinEarn = count * ConvertRatio();
        numCoinCombo = GameplayManager::CoinByCombo;
        iconTip->sprite = sprTipDisable;
        iconTypeLevel->sprite = icon;
        groupTartgetEarn->SetActive(true);
        txtTargetEarn->SetText(std::to_string(count));
        txtTip->node().Parent()->SetActive(false);
        btnTip->node().SetActive(false);
        keyTextEarn = term;
        paramTextEarn = {{"NUM", std::to_string(count)}};
    };
    if (isMode(MODE_GAMEPLAY::RUSH_HOUR)) {
        // Rush hour pays for the customers and for the food: 20 customers at a ratio of 3 plus 50
        // food coins give 110. Its combo column is hidden and numCoinCombo stays 0.
        numCoinEarn = GameplayManager::ServedCusNumber * ConvertRatio() + GameplayManager::CoinByFood;
        numCoinTip = GameplayManager::CoinByTips;
        iconCombo->sprite = sprComboDisable;
        iconTypeLevel->sprite = sprRushHour;
        groupTartgetEarn->SetActive(true);
        txtTargetEarn->SetText(std::to_string(GameplayManager::ServedCusNumber));
        txtCombo->node().Parent()->SetActive(false);
        btnCombo->node().SetActive(false);
        keyTextEarn = "GamePlay/txt_infor_rush_hour";
        paramTextEarn = {{"NUM", std::to_string(GameplayManager::ServedCusNumber)}};
    } else if (isMode(MODE_GAMEPLAY::LIKE)) {
        goal(GameplayManager::LikeNumber, sprLike, "GamePlay/txt_infor_like");
    } else if (isMode(MODE_GAMEPLAY::SERVED_FOOD)) {
        goal(GameplayManager::ServedFoodNumber, sprDish, "GamePlay/txt_infor_dish");
    } else if (isMode(MODE_GAMEPLAY::SERVED_CUSTOMERS)) {
        goal(GameplayManager::ServedCusNumber, sprCustomer, "GamePlay/txt_infor_customer");
    } else if (isMode(MODE_GAMEPLAY::COIN)) {
        // Hidden until the load answers, so that the previous picture is not seen meanwhile. The
        // callback turns the node on even for a null sprite, which leaves the old picture in
        // place.
        iconTypeLevel->node().SetActive(false);
        ResourceManager::LoadSpriteFromCommonAtlas(Format("coin{}", GameplayManager::CurrentRestaurant),
                                                   Bind([this](Sprite coin) {
                                                       if (coin) iconTypeLevel->sprite = coin;
                                                       iconTypeLevel->node().SetActive(true);
                                                   }));
        numCoinCombo = GameplayManager::CoinByCombo;
        numCoinTip = GameplayManager::CoinByTips;
        // Food coins are already money here, so no ratio is applied, and the target group stays
        // hidden.
        numCoinEarn = GameplayManager::CoinByFood;
        keyTextEarn = "GamePlay/txt_infor_coin";
        paramTextEarn = {{"NUM", std::to_string(numCoinEarn)}};
    }
    ResourceManager::LoadIconCoin(GameplayManager::CurrentRestaurant, Bind([this](Sprite coin) {
                                      if (coin) iconCoinAds->sprite = coin;
                                  }));
}

void UIGameWinWorldTour::ShowStar() {
    // Needs at least one entry in imgStarWin; only the first image is used.
    const Ref<Image> star = imgStarWin.front();
    star->sprite = sprStarWin;
    star->node().SetLocalScale(0);
    // The star starts at scale 0, waits half a second and then bounces to full size in another
    // half.
    Tween::Scale(star->node(), 1, 0.5f).SetDelay(0.5f).SetEase(Ease::OutBounce).SetTarget(star);
    iconGift->SetActive(false);
}

void UIGameWinWorldTour::TrackWin() const {
    GameAnalyticManager::SetLastLevelWinWorldTour(idRes, tier, level);
    const std::optional<Gameplay::GameplayDataRow>& row = WorldTourManager::currentGamePlayDataRow;
    const int isFinish = row ? row->isFinish : 0;
    // Customers served is the default, which covers every goal other than coins, dishes and likes,
    // and also a missing row if 0 matches none of those three.
    int point = GameplayManager::ServedCusNumber;
    if (GameUtils::IsLevelCoin(isFinish)) {
        point = GameplayManager::Coin;
    } else if (GameUtils::IsLevelDish(isFinish)) {
        point = GameplayManager::ServedFoodNumber;
    } else if (GameUtils::IsLevelLike(isFinish)) {
        point = GameplayManager::LikeNumber;
    }
    Json parameters = WorldTourManager::LevelResultHead(idRes, tier);
    // Worked out as the rest of the level's coins: 300 in all with 40 from combos and 60 from tips
    // is reported as 200. Coins converted from a goal count therefore fall under food if Coin
    // includes them.
    parameters["coin_by_food"] = GameplayManager::Coin - GameplayManager::CoinByCombo - GameplayManager::CoinByTips;
    parameters["coin_by_combo"] = GameplayManager::CoinByCombo;
    parameters["coin_by_tip"] = GameplayManager::CoinByTips;
    parameters["point"] = point;
    parameters["target_type"] = isFinish;
    parameters["target_value"] = row ? row->winScore : 0;
    WorldTourManager::AddLevelResultTail(parameters);
    // The parameters are moved into the call, so anything to be reported has to be added above.
    GameAnalyticManager::TrackEvent("WorldTour_LevelWin", std::move(parameters));
}

void UIGameWinWorldTour::PlayAddCoinAnimation() {
    // Stops a count-up still under way, since a second sequence would write to the same labels.
    countUp.Kill();
    countUp = Tween::Sequence().SetRealTime().SetTarget(this);
    const auto step = [this](int amount, Ref<Text> label, Ref<Node> flare, Ref<OneItemReward> flyer) {
        // An amount of 0 adds no step, so the sequence goes straight to the next kind without an
        // empty pause.
        if (amount <= 0) return;
        countUp.Append(Tween::Value(0, static_cast<float>(amount), kStepSeconds, Bind([label](float value) {
                                        // Rounding lets the label end on the exact amount, where a
                                        // plain cast could drop a value such as 119.9999 to 119.
                                        label->SetText(std::to_string(static_cast<int>(std::lround(value))));
                                    }))
                           .OnStart(Bind([this, amount, flare, flyer] {
                               // Runs when this step's turn comes, not when the sequence is built;
                               // otherwise the flares and the total would all start together.
                               flare->SetActive(true);
                               Replay(flareCoinTotal);
                               PlayAnimCoinTotal(amount, flyer);
                           })));
    };
    step(numCoinEarn, txtCoinFood, flareCoinEarn, flyCoinEarn);
    step(numCoinTip, txtTip, flareCoinTip, flyCoinTip);
    step(numCoinCombo, txtCombo, flareCoinCombo, flyCoinCombo);
}

// Moves the total on by one step's amount. With 120 earned and 30 in tips, the first call counts
// from 0 to 120 and the second from 120 to 150.
void UIGameWinWorldTour::PlayAnimCoinTotal(int amount, Ref<OneItemReward> flyer) {
    // Starts from the number on the label, so the count goes on from what the player sees; text
    // that is not a number counts as 0.
    const int start = Strings::TryParseInt(txtTotalCoin->GetText()).value_or(0);
    // The end value is kept in a field and not taken from the label, so a step that starts before
    // the last one has finished still ends on the right sum.
    currentValueCoinTotal += amount;
    Tween::Value(
        static_cast<float>(start), static_cast<float>(currentValueCoinTotal), kStepSeconds,
        Bind([this](float value) { txtTotalCoin->SetText(std::to_string(static_cast<int>(std::lround(value)))); }))
        .SetRealTime()
        .SetTarget(txtTotalCoin)
        .OnStart(Bind([this, flyer] {
            Replay(flareCoinTotal);
            spineCoin->timeScale = kCoinSpin;
            spineCoin->Play("animation", false);
            // The coins fly to the top bar only where one is shown.
            if (!TopBarView::Instance()) return;
            flyer->node().SetActive(true);
            flyer->FlyGameWin([] {});
        }));
}

Routine UIGameWinWorldTour::PlaySoundAds() {
    // Puts the sound off until the end of the frame in which the routine starts.
    co_await EndOfFrame();
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Sound_Fly_Item);
}

void UIGameWinWorldTour::OnClickBtnEarn() {
    // Term and number were chosen by ShowAmounts, so the explanation matches the mode that set the
    // Earn amount.
    SetBubbleInfor({-167, -2}, keyTextEarn, paramTextEarn);
}

void UIGameWinWorldTour::OnClickBtnTip() {
    SetBubbleInfor({-4, -2}, "GamePlay/txt_infor_tip", {{"NUM", std::to_string(GameplayManager::TipNumber)}});
}

void UIGameWinWorldTour::OnClickBtnCombo() {
    SetBubbleInfor({171, -2}, "GamePlay/txt_infor_combo", {{"NUM", std::to_string(GameplayManager::ComboNumber)}});
}

void UIGameWinWorldTour::OnClickBtnTotal() {
    SetBubbleInfor({-103, 147}, "GamePlay/txt_infor_coin_total", {{"NUM", std::to_string(GameplayManager::Coin)}});
}

// The position also tells which button asked. Pressing Tip at {-4, -2} opens the bubble, and
// pressing it again while open closes it. Each button therefore needs a position of its own,
// different from the default Vec2 that stands for a closed bubble.
void UIGameWinWorldTour::SetBubbleInfor(Vec2 localPosition, const std::string& term,
                                        const std::map<std::string, std::string>& args) {
    // Stopped before anything else, or the timer of the previous bubble would close the new one
    // early.
    tHide.Kill();
    if (localPosition == lastPositon) return HideBubbleInfor();
    lastPositon = localPosition;
    bubbleInfor->SetLocalPosition(localPosition);
    bubbleInfor->SetActive(true);
    I18nParams params;
    for (const auto& [key, value] : args) params[key] = value;
    I18nExtension::SetTextI18n(txtInfor, term, params, true);
    AutoHideBubbleInfor();
}

void UIGameWinWorldTour::AutoHideBubbleInfor() {
    tHide = Tween::Delay(kBubbleSeconds, Bind(&UIGameWinWorldTour::HideBubbleInfor)).SetRealTime();
}

void UIGameWinWorldTour::HideBubbleInfor() {
    bubbleInfor->SetActive(false);
    // Forgets the position, so the next press on the same button opens the bubble and does not
    // count as a second press.
    lastPositon = {};
}

void UIGameWinWorldTour::OnPointerDown(const Pointer&) {
    // The timer goes too, so it cannot fire later on a bubble opened after this touch.
    tHide.Kill();
    HideBubbleInfor();
}

void UIGameWinWorldTour::OnCLickButtonGreat() {
    // Leaving in the middle of the count-up costs no coins, because they were booked when the
    // screen was enabled.
    PopupManager::Instance()->ClearAllPopWindows();
    Gameplay::UIManager::Instance()->OnLevelCompletedPressed_Great();
    AudioManager::Instance()->PlaySoundBtn();
}
