/*
 * Shows the result of a won special level: the coins split into earned, tip and combo rows that
 * count up into a total. OnEnable works out the amounts by game mode, tracks the win and credits
 * the coins, so the later animations have no effect on the balance. OnShow starts PlayCoins, which
 * chains one CountRow for each row with coins, and each of these moves the total along through
 * CountTotal. The rows also share one info bubble, whose last position tells which row opened it.
 */
#include "events/special/event_sp_ui_game_win.h"

#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "level/hud/ui_manager.h"
#include "level/play/gameplay_manager.h"
#include "level/results/level_result.h"
#include "progression/rules/api_level_support.h"
#include "ui/analytics/event_name.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/wire_button.h"

using Gameplay::GameplayManager;

COMPONENT_FIELDS(EventSP::UIGameWin, normalRoot, hardRoot, superHardRoot, txtLevel, txtHardLevel, txtSuperHardLevel,
                 txtCoinEarn, txtTip, txtCombo, txtCoinFood, txtTotalCoin, txtTargetEarn, groupTartgetEarn, comboRow,
                 btnGreat, btnTotalCoin, btnEarn, btnTip, btnCombo, sprLike, sprDish, sprRushHour, sprCustomer,
                 sprStarWin, sprTipDisable, sprComboDisable, imgStarWin, iconGift, mainChar, iconTypeLevel, iconTip,
                 iconCombo, flareCoinEarn, flareCoinTip, flareCoinCombo, flareCoinTotal, txtInfor, bubbleInfor,
                 spineCoin, recttransformInit);

namespace EventSP {

namespace {

// Shared by the row counts and the total's count, so that both end together.
constexpr float kCountSeconds = 0.7f;

// Switching the node off first makes its effect start over even if it was already on.
void Restart(Ref<Node> flare) {
    flare->SetActive(false);
    flare->SetActive(true);
}

}  // namespace

void UIGameWin::OnEnable() {
    // A duration of 0 puts the window at its start position at once.
    Tween::MoveAnchored(node(), recttransformInit, 0);
    // A replayed level takes its number from APILevelSupport and a fixed tier. Both go into the
    // analytics below, and the level number also into the labels.
    if (APILevelSupport::IsLevelReplay()) {
        level = APILevelSupport::levelReplay;
        tier = 99;
    } else {
        level = GameplayManager::CurrentLevel;
        tier = GameplayManager::CurrentClass;
    }
    idRes = GameplayManager::CurrentRestaurant;
    WireButton(btnGreat, this, &UIGameWin::OnClickBtnGreat);
    // The rows' bubbles open without a click of their own.
    WireQuietButton(btnTotalCoin, this, [this] {
        ShowBubble({-103, 147}, "GamePlay/txt_infor_coin_total", {{"NUM", std::to_string(GameplayManager::Coin)}});
    });
    WireQuietButton(btnTip, this, [this] {
        ShowBubble({-4, -2}, "GamePlay/txt_infor_tip", {{"NUM", std::to_string(GameplayManager::TipNumber)}});
    });
    WireQuietButton(btnCombo, this, [this] {
        ShowBubble({171, -2}, "GamePlay/txt_infor_combo", {{"NUM", std::to_string(GameplayManager::ComboNumber)}});
    });
    // The key and its parameters are read at the tap, so the button can be wired before
    // ShowLevelAndCoins has filled them.
    WireQuietButton(btnEarn, this, [this] { ShowBubble({-167, -2}, keyTextEarn, paramTextEarn); });
    ShowLevelAndCoins();
    PlayStar();
    TrackWin();
    // The coins are the player's in the frame that ends the level; the count-ups only show them.
    LevelResult::CreditCoins(GameplayManager::Coin, EVENT_NAME::GAME_WIN);
    mainChar->SetActive(!GameUtils::IsScreenIpad());
    Base::OnEnable();
}

void UIGameWin::Start() {
    Base::Start();
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Game_Win);
    AudioManager::Instance()->ResetMusicGamePlay();
}

void UIGameWin::OnDestroy() {
    // Stops the pending HideBubble, which would otherwise touch the bubble after the window is
    // gone.
    bubbleTimer.Kill();
    Base::OnDestroy();
}

// Turns the counters of the finished level into the three row amounts that PlayCoins reads later,
// so it has to run before the window is shown. The mode tests are tried in order and the first
// match decides.
void UIGameWin::ShowLevelAndCoins() {
    const Gameplay::GameplayDataRow row = LevelResult::Row();
    I18nManager::SetLabelTerm(txtLevel, "GamePlay/level_special", {{"LEVEL", level}});
    I18nManager::SetLabelTerm(txtHardLevel, "GamePlay/level_special", {{"LEVEL", level}});
    I18nManager::SetLabelTerm(txtSuperHardLevel, "GamePlay/level_special", {{"LEVEL", level}});
    normalRoot->SetActive(row.hardLvl != 1 && row.hardLvl != 2);
    hardRoot->SetActive(row.hardLvl == 1);
    superHardRoot->SetActive(row.hardLvl == 2);

    // A row with no coins gets no count-up, so its label has to read 0 from the start.
    for (const Ref<Text>& label : {txtCoinEarn, txtTip, txtCombo, txtCoinFood}) label->SetText("0");
    // Off by default; the target helper turns it on for the modes whose goal isn't coins.
    groupTartgetEarn->SetActive(false);
    numCoinTip = GameplayManager::CoinByTips;
    const int ratio = row.convertCoinRatio;
    // Uses one value for the goal label and the earn bubble. That value is the goal count, not the
    // coins: 12 likes at a ratio of 5 show 12 here, while the row counts up to 60.
    const auto target = [this](int value, Sprite icon, const char* term) {
        txtTargetEarn->SetText(std::to_string(value));
        groupTartgetEarn->SetActive(true);
        iconTypeLevel->sprite = icon;
        keyTextEarn = term;
        paramTextEarn = {{"NUM", std::to_string(value)}};
    };
    using enum Gameplay::MODE_GAMEPLAY;
    if (row.IsMode(RUSH_HOUR)) {
        // Rush hour adds the food coins to the converted customers: 10 served at a ratio of 5 with
        // 80 food coins make 130.
        numCoinEarn = GameplayManager::ServedCusNumber * ratio + GameplayManager::CoinByFood;
        // This mode has no combo coins, so the row and its button are hidden, and the 0 keeps
        // PlayCoins from counting it.
        numCoinCombo = 0;
        iconCombo->sprite = sprComboDisable;
        comboRow->SetActive(false);
        btnCombo->SetActive(false);
        target(GameplayManager::ServedCusNumber, sprRushHour, "GamePlay/txt_infor_rush_hour");
    } else if (row.IsMode(LIKE)) {
        numCoinEarn = GameplayManager::LikeNumber * ratio;
        numCoinCombo = GameplayManager::CoinByCombo;
        iconTip->sprite = sprTipDisable;
        target(GameplayManager::LikeNumber, sprLike, "GamePlay/txt_infor_like");
    } else if (row.IsMode(SERVED_CUSTOMERS)) {
        numCoinEarn = GameplayManager::ServedCusNumber * ratio;
        numCoinCombo = GameplayManager::CoinByCombo;
        iconTip->sprite = sprTipDisable;
        target(GameplayManager::ServedCusNumber, sprCustomer, "GamePlay/txt_infor_customer");
    } else if (row.IsMode(SERVED_FOOD)) {
        numCoinEarn = GameplayManager::ServedFoodNumber * ratio;
        numCoinCombo = GameplayManager::CoinByCombo;
        iconTip->sprite = sprTipDisable;
        target(GameplayManager::ServedFoodNumber, sprDish, "GamePlay/txt_infor_dish");
    } else if (row.IsMode(COIN)) {
        // Food coins are already coins, so no ratio applies, and the bubble shows the same number
        // as the row.
        numCoinEarn = GameplayManager::CoinByFood;
        numCoinCombo = GameplayManager::CoinByCombo;
        iconTypeLevel->SetActive(false);
        LevelResult::ShowCoinIcon(iconTypeLevel);
        iconTypeLevel->SetActive(true);
        keyTextEarn = "GamePlay/txt_infor_coin";
        paramTextEarn = {{"NUM", std::to_string(numCoinEarn)}};
    } else {
        numCoinEarn = numCoinCombo = 0;
        // ShowBubble doesn't open for an empty term, so an unknown mode has no earn bubble.
        keyTextEarn.clear();
    }
}

void UIGameWin::PlayStar() {
    iconGift->SetActive(false);
    // Needed because front() on an empty list is undefined.
    if (imgStarWin.empty()) return;
    const Ref<Image> star = imgStarWin.front();
    star->sprite = sprStarWin;
    star->node().SetLocalScale(0);
    // The star stays at scale 0 for half a second and then bounces in, reaching full size after
    // one second.
    Tween::Scale(star->node(), 1, 0.5f).SetDelay(0.5f).SetEase(Ease::OutBounce);
}

void UIGameWin::TrackWin() {
    GameAnalyticManager::SetLastLevelWin(idRes, tier, level);
    Json parameters = LevelResult::Outcome();
    const Json split = LevelResult::CoinSplit();
    // Just these three parts of the split are copied into the event.
    for (const char* name : {"coin_by_food", "coin_by_combo", "coin_by_tip"}) parameters[name] = split[name];
    parameters["level"] = GameAnalyticManager::GetLevelFormat(idRes, tier, level);
    GameAnalyticManager::TrackEvent("LevelWin", parameters);
}

void UIGameWin::OnShow() {
    Base::OnShow();
    PlayCoins();
}

// Plays the rows one after another in the order listed. Empty rows are left out and cause no
// pause: amounts of 60, 0 and 15 take two counts, 1.4 seconds in all.
void UIGameWin::PlayCoins() {
    Tween sequence = Tween::Sequence();
    const struct {
        int amount;
        Ref<Text> label;
        Ref<Node> flare;
    } rows[] = {{numCoinEarn, txtCoinFood, flareCoinEarn},
                {numCoinTip, txtTip, flareCoinTip},
                {numCoinCombo, txtCombo, flareCoinCombo}};
    for (const auto& [amount, label, flare] : rows) {
        if (amount > 0) sequence.Append(CountRow(amount, label, flare));
    }
    sequence.SetRealTime().SetTarget(Ref<Object>(this));
}

Tween UIGameWin::CountRow(int amount, Ref<Text> label, Ref<Node> flare) {
    return UIUtils::CountNumberAnim(0, amount, kCountSeconds,
                                    [label](int value) { label->SetText(std::to_string(value)); })
        .SetRealTime()
        .OnStart(Bind([this, amount, flare] {
            flare->SetActive(true);
            Restart(flareCoinTotal);
            CountTotal(amount);
        }));
}

void UIGameWin::CountTotal(int amount) {
    // Counting goes on from the number now on the label, so the total doesn't jump; text that
    // isn't a number counts as 0. After rows of 60 and 15 the label has run from 0 to 60 and then
    // to 75.
    const int start = Strings::TryParseInt(txtTotalCoin->GetText()).value_or(0);
    // Holds the exact sum apart from the label, so a count that was cut short can't make the final
    // total wrong.
    currentValueCoinTotal += amount;
    Restart(flareCoinTotal);
    if (spineCoin) {
        spineCoin->timeScale = 3.4999998f;
        spineCoin->Play("animation", false);
    }
    UIUtils::CountNumberAnim(start, currentValueCoinTotal, kCountSeconds,
                             [label = txtTotalCoin](int value) { label->SetText(std::to_string(value)); })
        .SetRealTime()
        .SetTarget(Ref<Object>(this));
}

void UIGameWin::ShowBubble(Vec2 position, const std::string& term, const OrderedMap<std::string, std::string>& params) {
    // The old timer goes first, or it would close a newly opened bubble before its own five
    // seconds are over.
    bubbleTimer.Kill();
    // Each row passes its own fixed position, which therefore serves as its identity: a second tap
    // on the same row closes the bubble, and a tap on another row moves it there.
    if (position == lastPositon) return HideBubble();
    if (term.empty()) return;
    lastPositon = position;
    bubbleInfor->SetLocalPosition(position);
    bubbleInfor->SetActive(true);
    I18nParams values;
    for (const auto& [name, value] : params) values[name] = value;
    txtInfor->bestFit = false;
    I18nManager::SetLabelTerm(txtInfor, term, values);
    bubbleTimer = Tween::Delay(5, Bind([this] { HideBubble(); })).SetRealTime().SetTarget(Ref<Object>(this));
}

void UIGameWin::HideBubble() {
    bubbleTimer.Kill();
    bubbleInfor->SetActive(false);
    // Forgetting the position lets the next tap on the same row open the bubble again instead of
    // hiding it.
    lastPositon = {};
}

void UIGameWin::OnClickBtnGreat() {
    // The popups are cleared before the HUD takes over, so that anything it opens isn't swept away
    // with them.
    PopupManager::Instance()->ClearAllPopWindows();
    Gameplay::UIManager::Instance()->OnLevelCompletedPressed_Great();
}

// The level controller hands a step for after the result; this window leaves by Great only, and runs none.
void UIGameWin::OnHide(Action) {
    Base::OnHide();
}

}  // namespace EventSP
