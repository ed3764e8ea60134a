/*
 * Drives one booster toggle from the lock check to the player's choice. Init clears old listeners,
 * draws the choice and calls RefreshLock, which leads to OnLock or OnUnLock; the latter shows the
 * counted or the unlimited face. The unlimited face polls the time left and may choose or drop the
 * booster by itself. In this code isUseBoost changes only in OnUseOrUnUse and OnSetEventBoost,
 * which both flip it, so a caller that wants a definite state must test the flag first.
 */
#include "level/boosters/using_pre_play_boost.h"

#include "data/currency/data_currency.h"
#include "data/currency/data_manager_event.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "foundation/events/event_manager.h"
#include "foundation/routines/mono_extensions.h"
#include "kitchen/config/configs_manager.h"
#include "level/goal/level_goal_controller.h"
#include "level/pause/pause_controller.h"
#include "level/play/gameplay_manager.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/popups/popup_manager.h"

using Gameplay::GameplayManager;

COMPONENT_FIELDS(UsingPrePlayBoost, _boostType, IS_PAUSE_POPUP, iconBoost, spineBoost, iconChecked, imgLock,
                 unlimitRoot, txtUnlimit, usedBoostObj, Optional(handAnimation), Optional(hightLight),
                 Optional(ribbonObject), Optional(txtRibbon), imgLight, imgBgButton, Optional(imgBgButtonUse),
                 imgRecomend, buttonUse, btnBuy, btnLock, txtNumBoost, currentInfor, Optional(infor1), Optional(infor2),
                 Optional(infor3), Optional(infor4));

namespace {

constexpr int kSavedAsChosen = 1;
constexpr float kUnlimitRefreshSeconds = 0.5f;

}  // namespace

void UsingPrePlayBoost::Awake() {
    skeletonGraphic = spineBoost->GetComponent<Skeleton>();
}

// Undoes what Init registers. Init also calls it first, so it has to work when nothing has been
// registered yet.
void UsingPrePlayBoost::OnDisable() {
    EventManager::onBoosterUnlimitChange.RemoveAll(this);
    DataManagerEvent::onCurrencyChange.RemoveAll(this);
    for (const Ref<Button>& button : {buttonUse, btnBuy, btnLock}) {
        if (button) button->onClick.RemoveAll(this);
    }
    unlimitRefresh.Stop();
}

void UsingPrePlayBoost::Init() {
    // Windows may set their toggles up again, which must not make a tap count twice.
    OnDisable();
    // Undoes an earlier SetButtonUseClick(false) from a tutorial.
    buttonUse->SetEnabled(true);
    ShowChoice();
    RefreshLock();
    // Wrapped in a lambda because a pointer to the method would not carry its default argument.
    buttonUse->onClick.Add(this, [this] { OnClickBtnUse(); });
    btnBuy->onClick.Add(this, &UsingPrePlayBoost::OnClickButtonBuy);
    btnLock->onClick.Add(this, &UsingPrePlayBoost::OnClickBtnLock);
    EventManager::onBoosterUnlimitChange.Add(this, &UsingPrePlayBoost::OnUnlimitBoostChange);
    DataManagerEvent::onCurrencyChange.Add(this, &UsingPrePlayBoost::OnChangeNumberBoost);
}

// The two reasons for being unlocked are kept apart, so that OnUnlimitEnded can lock a booster
// that only granted time had opened. With 600 seconds granted before the level unlock,
// isUnLockByLevel is false and isUnLock is true; when the time is up, the toggle locks again.
void UsingPrePlayBoost::RefreshLock() {
    isUnLockByLevel = GameUtils::IsBoostUnlocked(_boostType);
    isUnLock = isUnLockByLevel || HasUnlimit();
    if (isUnLock) {
        OnUnLock();
    } else {
        OnLock();
    }
}

// The event is raised for any booster, so this one may just have been unlocked, or may still be locked.
void UsingPrePlayBoost::OnUnlimitBoostChange() {
    RefreshLock();
}

void UsingPrePlayBoost::OnChangeNumberBoost(DATA_CURRENCY /*currency*/, int /*delta*/) {
    UpdateQuantity();
}

void UsingPrePlayBoost::OnLock() {
    isUnLock = false;
    imgLock->SetActive(true);
    buttonUse->SetActive(false);
    btnBuy->SetActive(false);
    if (imgBgButtonUse) imgBgButtonUse->SetActive(false);
}

void UsingPrePlayBoost::OnUnLock() {
    isUnLock = true;
    imgLock->SetActive(false);
    buttonUse->SetActive(true);
    UpdateUi();
    UpdateQuantity();
    // In a paused level the booster has been paid for. Anywhere else it is spent anew.
    const bool covered = IS_PAUSE_POPUP || IsOwned();
    // Restores a choice that the level or the pause data remembers. autoChoosed makes this happen
    // once, so a later event does not overrule a player who has turned the booster off. hasUnlimit
    // is the result of the last poll, not a fresh query.
    if (IsUsingBoostBefore() && covered && !autoChoosed && !hasUnlimit) {
        if (!isUseBoost) OnUseOrUnUse();
        autoChoosed = true;
    }
}

void UsingPrePlayBoost::UpdateUi() {
    if (HasUnlimit()) {
        SetActiveUnlimitUi();
    } else {
        SetActiveNormalUi();
    }
}

void UsingPrePlayBoost::UpdateQuantity() {
    // While the booster is locked or in use, the number is left alone and the Buy button stays
    // hidden, even with a stock of 0. Otherwise Buy shows at 0 and hides from 1 upwards.
    if (!isUnLock || IsUsingBoost()) return;
    numBoost = DataManager::GetDataCurrency()->GetBooster(_boostType);
    txtNumBoost->SetText(Strings::ToString(numBoost));
    btnBuy->SetActive(numBoost < 1);
}

void UsingPrePlayBoost::SetActiveNormalUi() {
    unlimitRoot->SetActive(false);
    usedBoostObj->SetActive(true);
    buttonUse->SetEnabled(true);
    UpdateQuantity();
}

void UsingPrePlayBoost::SetActiveUnlimitUi() {
    unlimitRoot->SetActive(true);
    usedBoostObj->SetActive(false);
    // Each unlock or unlimited event can lead here again, so the old poll is stopped first and
    // just one keeps running.
    unlimitRefresh.Stop();
    // Real seconds keep the countdown going while a pause has stopped game time.
    unlimitRefresh = MonoExtensions::InvokeRepeatingSafe(
        this, [this] { RefreshUnlimitTime(); }, WaitRealSeconds(0), WaitRealSeconds(kUnlimitRefreshSeconds));
}

void UsingPrePlayBoost::RefreshUnlimitTime() {
    const int secondsLeft = DataManager::GetDataCurrency()->GetBoosterUnlimit(_boostType);
    hasUnlimit = secondsLeft > 0;
    if (!hasUnlimit) return OnUnlimitEnded();

    unlimitRoot->SetActive(true);
    txtUnlimit->SetText(GameUtils::GetTimeStringMapBtn(secondsLeft));
    // Granted time costs no stock, so the booster is chosen for the player, but only once and not
    // in the pause window. A player who then turns it off is left alone by the next polls.
    if (!isUseBoost && !autoChoosed && !IS_PAUSE_POPUP) {
        OnUseOrUnUse();
        autoChoosed = true;
    }
    // One that the player chose by hand is unlimited too, or it would be taken from the stock.
    isUseBoostUnlimit = autoChoosed || isUseBoost;
}

void UsingPrePlayBoost::OnUnlimitEnded() {
    unlimitRefresh.Stop();
    SetActiveNormalUi();
    // One that the player turned off stays turned off, also through a new grant of time.
    if (isUseBoost) {
        OnUseOrUnUse();
        autoChoosed = false;
        isUseBoostUnlimit = false;
        // The update inside SetActiveNormalUi returned early, as the booster still counted as in
        // use, and OnUseOrUnUse hid the Buy button. With both flags cleared, the stock and the
        // button can be brought up to date.
        UpdateQuantity();
    }
    // Comes last, because the quantity updates above may have shown the Buy button, which a locked
    // toggle must hide.
    if (!isUnLockByLevel) OnLock();
}

// Redraws the toggle without touching the listeners. If the restaurant's config does not load,
// only the information bubbles are hidden.
void UsingPrePlayBoost::OnSetDataBoost() {
    if (Gameplay::ConfigsManager::Instance()->LoadGameplayConfig(GameplayManager::CurrentRestaurant)) {
        isUnLock = GameUtils::IsBoostUnlocked(_boostType);
        imgLock->SetActive(!isUnLock);
        buttonUse->SetActive(isUnLock);
        buttonUse->SetEnabled(true);
        if (isUnLock) {
            // OnSetEventBoost flips the flag, so without the isUseBoost test a second call would
            // turn the booster off.
            if (IsUsingBoostBefore() && !isUseBoost) OnSetEventBoost(isUseBoostUnlimit);
            ShowChoice();
            UpdateUi();
            UpdateQuantity();
        }
    }
    HideAllInfo();
}

bool UsingPrePlayBoost::HasUnlimit() const {
    return DataManager::GetDataCurrency()->IsBoosterUnlimit(_boostType);
}

bool UsingPrePlayBoost::IsOwned() const {
    return HasUnlimit() || DataManager::GetDataCurrency()->GetBooster(_boostType) > 0;
}

// A booster counts as chosen if the level is running with it or if the pause data remembers it.
// The GameplayManager instance must exist, as it is dereferenced untested. Types outside the five
// cases are never restored.
bool UsingPrePlayBoost::IsUsingBoostBefore() const {
    const GameplayManager& level = *GameplayManager::Instance();
    switch (_boostType) {
        case BOOST_TYPE::MONEY_MAKER:
            return level.IsUsingBoost_MoneyMaker || PauseController::savedBoostButton_MoneyMaker == kSavedAsChosen;
        case BOOST_TYPE::TEFLON:
            return level.IsUsingBoost_Teflon || PauseController::savedBoostButton_Teflon == kSavedAsChosen;
        case BOOST_TYPE::FLASH_FRY:
            return level.IsUsingBoost_FlashFry || PauseController::savedBoostButton_FlashFry == kSavedAsChosen;
        case BOOST_TYPE::COMBO:
            return level.IsUsingBoost_Combo || PauseController::savedBoostButton_Combo == kSavedAsChosen;
        case BOOST_TYPE::HAPPY_HAND:
            return level.IsUsingBoost_HelpingHand_AutoServe ||
                   PauseController::savedBoostButton_HappyHand == kSavedAsChosen;
        default:
            return false;
    }
}

void UsingPrePlayBoost::OnClickBtnUse(bool useByTutorial) {
    if (useByTutorial && isUseBoost) return;
    // A choice restored in the pause window belongs to the running level and cannot be taken back
    // by a press.
    if (autoChoosed && IS_PAUSE_POPUP) return;
    // Stock matters only for turning the booster on: turning it off works with none left, and a
    // tutorial press skips the check.
    if (!isUseBoost && !useByTutorial && !IsOwned()) return OnClickButtonBuy();
    OnUseOrUnUse();
}

void UsingPrePlayBoost::OnUseOrUnUse() {
    isUseBoost = !isUseBoost;
    isUseBoostUnlimit = isUseBoost && hasUnlimit;
    ShowChoice();
    // By now ShowChoice has made the skeleton visible. Initializing it again restarts its
    // animation at each choice, without looping.
    if (isUseBoost && skeletonGraphic) {
        skeletonGraphic->loop = false;
        skeletonGraphic->Initialize(true);
    }
    btnBuy->SetActive(false);
    // Must follow the flip, because ReorderRibbons reads isUseBoost to decide whether this toggle
    // joins or leaves the recommendations.
    if (isRecommend && levelGoalController) CheckShowIconInLevelGoal();
    if (isRecommend && pauseController) CheckShowIconInPause();
    AnswerPress();
}

void UsingPrePlayBoost::OnSetEventBoost(bool isUnlimit) {
    isUseBoost = !isUseBoost;
    ShowChoice();
    AnswerPress();
    // Has to follow AnswerPress, whose HideAllInfo would close this bubble again.
    currentInfor->SetActive(isUseBoost && !isUnlimit);
}

void UsingPrePlayBoost::ShowChoice() {
    spineBoost->SetActive(isUseBoost);
    iconChecked->SetActive(isUseBoost);
    iconBoost->SetActive(!isUseBoost);
    // Without a second background image, the single one stays visible in both states.
    if (!imgBgButtonUse) return;
    imgBgButtonUse->SetActive(isUseBoost);
    imgBgButton->SetActive(!isUseBoost);
}

void UsingPrePlayBoost::AnswerPress() {
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Sound_Tap_Boost);
    GameAnalyticManager::SetUseBoostInLocation();
    UpdateHandAnim(false);
    HideAllInfo();
}

void UsingPrePlayBoost::OnClickButtonBuy() {
    // The purchase popup gets no argument for the type, so it must be stored before the popup
    // opens.
    GameplayManager::Instance()->CurrentBuyBoosterPopupType = _boostType;
    PopupManager::Open(UIConstants::UIBuyBooster, {}, Bind([this] {
                           // The toggle may have been destroyed with its window while the purchase
                           // was open.
                           if (!IsAlive()) return;
                           numBoost = DataManager::GetDataCurrency()->GetBooster(_boostType);
                           // The press is repeated now that there is stock. Without the test, a
                           // player who bought nothing would be sent straight back to the
                           // purchase.
                           if (numBoost > 0) OnClickBtnUse();
                       }));
}
