/*
 * Keeps the heart counter current with three one-second timers: one checks whether endless hearts
 * are running, the others count down the endless time and the wait for the next heart. The check
 * chooses which of two groups to show, and each status makes sure that its own countdown runs. A
 * countdown that reaches its end hands over to another status by itself.
 */
#include "app/map/topbar_map.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_store.h"
#include "data/currency/data_currency.h"
#include "data/hearts/heart_controller.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "foundation/routines/mono_extensions.h"
#include "foundation/time/date_time_utils.h"
#include "ui/i18n/i18n_extension.h"

void TopbarMap::StartTimer(RoutineHandle& timer, void (TopbarMap::*tick)()) {
    // A running timer is left alone, so the check can set the same status every second without
    // restarting the countdown.
    if (timer.IsRunning()) return;
    timer = MonoExtensions::InvokeRepeatingSafe(
        this, [this, tick] { (this->*tick)(); }, WaitRealSeconds(0), WaitRealSeconds(1));
}

void TopbarMap::UpdateNumHeart() {
    const int held = HeartController::GetCurrentHeart();
    // With six sprites, for 0 to 5 hearts, a count of 5 has its own sprite, while 6 gets the plain
    // heart with "6" written over it. A negative count is drawn as none.
    const bool more = held >= Count(lstSprHeart);
    imgNumHeart->sprite = more ? sprHeartMore : lstSprHeart[std::max(held, 0)];
    txtNumHeartMore->SetActive(more);
    if (more) txtNumHeartMore->SetText(Strings::ToString(held));
    UpdateStateBtnAddHeart(CanShowAddHeartButton());
}

void TopbarMap::OnUpdateTimeHeart() {
    if (HeartController::CheckHasTimeInfinity()) SetStatusHeartInfinity();
    StartTimer(checkTimer, &TopbarMap::OnCheckInfinityHeart);
}

void TopbarMap::OnCheckInfinityHeart() {
    if (HeartController::CheckHasTimeInfinity()) {
        SetStatusHeartInfinity();
    } else {
        SetStatusHeartNormal();
    }
}

void TopbarMap::SetStatusHeartInfinity() {
    groupHeartInfinity->SetActive(true);
    groupHeartNormal->SetActive(false);
    StartTimer(infinityTimer, &TopbarMap::OnCountDownTimeInfinity);
}

void TopbarMap::OnCountDownTimeInfinity() {
    const std::string stored = DataManager::GetDataCurrency()->GetString(HeartController::KeyTimeInfinity);
    // This timer is not stopped when the endless time ends, so a later tick can find the key
    // already deleted.
    if (stored.empty()) return;
    DateTime end;
    DateTimeUtils::TryParseExactFormat(stored, end);
    const int secondsLeft = (end - DateTime::Now()).WholeSeconds();
    if (secondsLeft >= 1) return HeartController::OnCountTimeHeart(txtCountInfinity, secondsLeft);
    HeartController::DeleteKeyCountInfinity();
    SetStatusHeartNormal();
}

void TopbarMap::SetStatusHeartNormal() {
    groupHeartNormal->SetActive(true);
    groupHeartInfinity->SetActive(false);
    if (!HeartController::CheckHasTimeHeart()) return SetStatusFullHeart();
    // Read again on every check, so a period start that was changed elsewhere reaches the
    // countdown within a second.
    ReadPeriodStart();
    StartTimer(recoverTimer, &TopbarMap::OnCountDownTimeHeart);
}

void TopbarMap::SetStatusFullHeart() {
    I18nExtension::SetTextI18n(txtHeartTimerSmall, "Heart_Full");
    I18nExtension::SetTextI18n(txtHeart, "Heart_Full");
    // The bar comes here every second, and each write is queued for the cloud save.
    if (HeartController::CheckHasTimeHeart()) HeartController::DeleteKeyCountTime();
    UpdateStateBtnAddHeart(false);
    StopCountDownRecover();
}

void TopbarMap::ReadPeriodStart() {
    DateTimeUtils::TryParseExactFormat(HeartController::GetTimeHeart(), timeCountDownHeart);
}

void TopbarMap::OnCountDownTimeHeart() {
    if (HeartController::CheckMaxHeart()) return SetStatusFullHeart();
    // The minimum of 1 keeps the division below from dividing by zero.
    const int period = std::max(1, GameConfigManager::Instance()->tableStore->heartCfg.durationRestore);
    const int elapsed = (DateTime::Now() - timeCountDownHeart).WholeSeconds();
    if (elapsed < period) {
        // With no hearts left the small timer shows and the large text hides; otherwise the
        // reverse. Both get the same text.
        const bool isEmpty = CanShowAddHeartButton();
        txtHeartTimerSmall->SetActive(isEmpty);
        txtHeart->SetActive(!isEmpty);
        if (!isEmpty) btnAddHeart->SetActive(false);
        txtHeart->SetText(GameUtils::GetTimeStringMapBtn(period - elapsed));
        txtHeartTimerSmall->SetText(txtHeart->GetText());
        return;
    }

    // Several periods can pass between ticks: with a period of 600 seconds, 1300 elapsed seconds
    // add 2 hearts.
    HeartController::AddHeart(elapsed / period);
    UpdateNumHeart();
    if (HeartController::CheckMaxHeart()) return SetStatusFullHeart();
    // The stored start must be replaced and read back, or the old one would earn the same hearts
    // again a second later.
    HeartController::DeleteKeyCountTime();
    HeartController::SetTimeHeart();
    ReadPeriodStart();
}

bool TopbarMap::CanShowAddHeartButton() {
    return HeartController::GetCurrentHeart() < 1 && !HeartController::CheckHasTimeInfinity();
}

void TopbarMap::UpdateStateBtnAddHeart(bool on) {
    // When the small timer stands at the centre position it takes the button's place, so the
    // button stays off even with no hearts.
    const bool timerFillsThePill = txtHeartTimerSmall->node().AnchoredPosition() == posTxtTimeCoutHeartCenter;
    btnAddHeart->SetActive(on && !timerFillsThePill);
    txtHeartTimerSmall->SetActive(on);
    txtHeart->SetActive(!on);
}
