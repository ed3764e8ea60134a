/*
 * Shows the lollipop generator's level, stock and wait, and turns presses into collections, gem
 * payments and upgrades. Both collect buttons go through the capacity check, then Collect, then
 * OnClickButtonCollect, which adds the boosters and stores the start of a new wait.
 * LollipopManager reads that same stored wait, so a collection or an upgrade changes the store
 * first and has both redraw afterwards. RefreshButtons picks the waiting or the collectable look,
 * and a countdown keeps the time and the speed-up price current.
 */
#include "events/lollipop/ui_lollipop.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/currency/data_currency.h"
#include "data/currency/data_manager_event.h"
#include "data/save/data_manager.h"
#include "events/lollipop/api_lollipop_support.h"
#include "events/lollipop/lollipop_manager.h"
#include "events/lollipop/ui_lollipop_capacity.h"
#include "foundation/time/date_time_utils.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/effects/effect_utils.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/message_box/message_box_data.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "ui/top_bar/top_bar_view.h"
#include "ui/top_bar/ui_topbar_manager.h"

namespace {

constexpr float kBarSeconds = 0.5f;
constexpr float kFlySeconds = 0.6f;
// The price in gems when no positive one is known.
constexpr int kDefaultSpeedUp = 200;

AnalyticDatas Truck(const char* changeType) {
    return {{"change_type", changeType}, {"location", "LOLLIPOP_TRUCK"}};
}

}  // namespace

COMPONENT_FIELDS(UILollipop, upgradeAbleRoot, maxRoot, levelObj, progressStart, progressEnd, timerRoot, txtUpgradeCost,
                 txtNextQty, txtMaxQty, txtLevel, txtYouHave, txtCurrentQty, txtGetTime, txtTime, txtCollectByGemCost,
                 progressFillAmount, btnUpgrade, btnCollect, btnCollectByGem);

Ref<UILollipop> UILollipop::Instance() {
    return instance;
}

void UILollipop::Awake() {
    Base::Awake();
    // The first window to wake keeps the place, and OnDestroy clears it only for that same window.
    if (!instance) instance = this;
    DataManagerEvent::onCurrencyChange.Add(this, [this](DATA_CURRENCY, int) { RefreshYouHave(); });
}

void UILollipop::OnEnable() {
    Base::OnEnable();
    // The collection plays the click and the upgrade its own sound.
    for (const Ref<Button>& button : {btnUpgrade, btnCollect, btnCollectByGem}) button->onClick.RemoveAll(this);
    btnUpgrade->onClick.Add(this, &UILollipop::OnClickButtonUpgrade);
    btnCollect->onClick.Add(this, [this] { OnClickBtnCollectCheckCapacity({}, false); });
    btnCollectByGem->onClick.Add(this, [this] { OnClickBtnCollectCheckCapacity({}, true); });
    // Opening places the bar and marker at once; only an upgrade animates them.
    SetData(false);
}

void UILollipop::OnDestroy() {
    countdown.Stop();
    if (instance == this) instance = nullptr;
    Base::OnDestroy();
}

void UILollipop::OnShow() {
    Base::OnShow();
    UITopbarManager::Instance()->ShowTopBarShop(false, true);
}

void UILollipop::OnClickBtnClose() {
    UITopbarManager::Instance()->UpdateTopBarState();
    Base::OnClickBtnClose();
}

void UILollipop::OnClickBtnOutSide() {
    UITopbarManager::Instance()->UpdateTopBarState();
    Base::OnClickBtnOutSide();
}

// Ends in one of three ways. With a capacity of 15 and a reward of 5, a stock of 15 shows the
// "full" message, a stock of 12 offers the 3 that fit, and a stock of 8 collects 5. In the partial
// case nothing is collected, and onReceive does not run, until the offer's button is pressed.
void UILollipop::OnClickBtnCollectCheckCapacity(Action onReceive, bool collectByGem) {
    lollipopConfigure = APILollipopSupport::GetCurrentLevelLollipopConfigure();
    if (!lollipopConfigure) return;
    const int stock = APILollipopSupport::Stock();
    const int capacity = lollipopConfigure->capacity;
    const int reward = lollipopConfigure->reward;
    if (stock >= capacity) {
        const bool belowTop = lollipopConfigure->level < APILollipopSupport::MaxLevelLollipop;
        return UIUtils::ShowMsgBox(
            {.title = "UIPopup/lollipop_full_title",
             .message = belowTop ? "UIPopup/lollipop_full_content" : "UIPopup/lollipop_full_content2",
             .yesText = "UIPopup/lollipop_full_btn"});
    }
    if (stock + reward > capacity) {
        // At least 1, since a full stock has returned above, so it can't be mistaken for the -1
        // that asks for the full reward.
        const int part = capacity - stock;
        const Ref<UILollipopCapacity> partial = PopupManager::Open<UILollipopCapacity>(UIConstants::UILollipopCapacity);
        if (partial) {
            partial->Fill(stock, capacity, Bind([this, part, collectByGem, onReceive] {
                              Collect(part, collectByGem);
                              if (onReceive) onReceive();
                          }));
        }
        return;
    }
    Collect(-1, collectByGem);
    if (onReceive) onReceive();
}

// Collects for free, or for the speed-up price that the countdown last set.
void UILollipop::Collect(int quantity, bool byGem) {
    if (!byGem) return OnClickButtonCollect(false, quantity);
    if (costSpeedUp < 1) costSpeedUp = kDefaultSpeedUp;
    DataCurrency& wallet = *DataManager::GetDataCurrency();
    // Too few gems collect nothing; the shop is opened with the shortfall, so a price of 10
    // against 7 gems passes 3.
    if (wallet.Gems() < costSpeedUp) return UIUtils::OpenSmallIAP(costSpeedUp - wallet.Gems());
    // Copied before collecting, because OnClickButtonCollect restarts the countdown, which can set
    // costSpeedUp to the price of the new wait.
    const int price = costSpeedUp;
    OnClickButtonCollect(false, quantity);
    wallet.CostGem(price, Truck("SPEED_UP_LOLLIPOP"), true);
}

// The tutorial's quantity overrides collectQty. Otherwise -1 means the level's reward, or 0 if
// there is no row.
void UILollipop::OnClickButtonCollect(bool isTutorial, int collectQty) {
    lollipopConfigure = APILollipopSupport::GetCurrentLevelLollipopConfigure();
    int quantity = collectQty;
    if (isTutorial) {
        quantity = GameConfigManager::Instance()->tableGlobal->reward_tut_lollipop;
    } else if (collectQty == -1) {
        quantity = lollipopConfigure ? lollipopConfigure->reward : 0;
    }
    // The boosters and the start of the next wait are stored in this frame; the flight only shows them.
    DataManager::GetDataCurrency()->AddBooster(BOOST_TYPE::LOLLIPOP, quantity, Truck("LOLLIPOP_TRUCK"), true,
                                               CURRENCY_CHANGE_TYPE::EARNED);
    RefreshYouHave();
    // Must come before the two refreshes below, since both ask HasTimeLollipop whether to show a
    // countdown or the collect state.
    APILollipopSupport::SetTimeLollipop();
    if (const Ref<LollipopManager> button = LollipopManager::Instance()) button->OnUpdateData();
    RefreshButtons();
    const GameRewardItem item{.type = REWARD_TYPE::LOLLIPOP, .quantity = quantity};
    // Without a top bar there is no target to fly to, and only the flight is left out.
    if (const Ref<TopBarView> bar = TopBarView::Instance()) {
        EffectUtils::CreatOneItemCollect(btnCollect->node(), bar->imgAllBoosts->node(), item, kFlySeconds, {}, {},
                                         false, false, false);
    }
    DailyQuestManager::TrackCollectLollipop(quantity);
    AudioManager::Instance()->PlaySoundBtn();
}

void UILollipop::OnClickButtonUpgrade() {
    lollipopConfigure = APILollipopSupport::GetCurrentLevelLollipopConfigure();
    if (!lollipopConfigure) return;
    DataCurrency& wallet = *DataManager::GetDataCurrency();
    // Read before the level rises, as the next row may hold another price.
    const int cost = lollipopConfigure->upgrade_capacity_cost;
    if (wallet.Gems() < cost) {
        UIUtils::OpenSmallIAP(cost - wallet.Gems());
    } else {
        APILollipopSupport::AddLevelLollipop();
        wallet.CostGem(cost, Truck("UPGRADE_LOLLIPOP_TRUCK"), true);
        // The running wait ends with the upgrade. It is removed before the button and SetData look
        // at the store, so that neither picks up the old countdown.
        APILollipopSupport::DeleteKeyCountTime();
        if (const Ref<LollipopManager> button = LollipopManager::Instance()) {
            button->OnUpdateData();
            button->UpdateRedDot();
        }
        SetData(true);
    }
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Sound_Upgrade_Success);
}

// Looks up the row itself, since currency events can call it before SetData has set
// lollipopConfigure.
void UILollipop::RefreshYouHave() {
    const LollipopConfigure* row = APILollipopSupport::GetCurrentLevelLollipopConfigure();
    if (!row) return;
    I18nExtension::SetTextI18n(txtYouHave, "UIPopup/lollipop_you_have",
                               {{"CURRENT", APILollipopSupport::Stock()}, {"MAX", row->capacity}});
}

// Fills the window from the current row; without a row it leaves everything as it was.
void UILollipop::SetData(bool updateWithAnim) {
    lollipopConfigure = APILollipopSupport::GetCurrentLevelLollipopConfigure();
    if (!lollipopConfigure) return;
    const LollipopConfigure& row = *lollipopConfigure;
    RefreshYouHave();
    I18nExtension::SetTextI18n(txtLevel, "UIPopup/lollipop_level", {{"LEVEL", row.level}});
    I18nExtension::SetTextI18n(txtGetTime, "UIPopup/lollipop_get_lollipop_each_time", {{"NUMBER", row.reward}});
    txtCurrentQty->SetText(Strings::ToString(row.capacity));
    // At least 1, so that an empty table can't cause a division by zero.
    const int top = std::max(APILollipopSupport::MaxLevelLollipop, 1);
    // Level 3 of 6 fills half of the bar; the cap holds it at full if the level is above the
    // table's count.
    const float fraction = std::min(1.f, static_cast<float>(row.level) / top);
    // The marker lies at the same fraction between the two end nodes: from -200 to 200, a half
    // gives 0.
    const float markerX = progressStart->LocalPosition().x +
                          fraction * (progressEnd->LocalPosition().x - progressStart->LocalPosition().x);
    if (updateWithAnim) {
        Tween::Fill(progressFillAmount, fraction, kBarSeconds).SetTarget(this);
        Tween::MoveLocalX(levelObj, markerX, kBarSeconds).SetTarget(this);
    } else {
        progressFillAmount->SetFillAmount(fraction);
        levelObj->SetLocalPosition({markerX, levelObj->LocalPosition().y});
    }
    const bool belowTop = APILollipopSupport::GetLevelLollipop() < APILollipopSupport::MaxLevelLollipop;
    upgradeAbleRoot->SetActive(belowTop);
    maxRoot->SetActive(!belowTop);
    if (belowTop) {
        txtUpgradeCost->SetText(Strings::ToString(row.upgrade_capacity_cost));
        // Relies on the rows lying next to each other in level order. The check for the top level
        // is what guarantees a row after this one.
        const LollipopConfigure* next = &row + 1;
        txtNextQty->SetText(Strings::ToString(next->capacity));
    } else {
        txtMaxQty->SetText(Strings::ToString(row.capacity));
    }
    RefreshButtons();
}

void UILollipop::RefreshButtons() {
    // Stopped first, so that repeated refreshes leave one countdown running and none once the wait
    // is gone.
    countdown.Stop();
    const bool waiting = APILollipopSupport::HasTimeLollipop();
    btnCollectByGem->SetActive(waiting);
    timerRoot->SetActive(waiting);
    btnCollect->SetActive(!waiting);
    if (!waiting) return;
    DateTimeUtils::TryParseExactFormat(APILollipopSupport::GetTimeLollipop(), timeCountDown);
    // The window is passed as a parameter, which the coroutine keeps, while a capture would go
    // with the lambda. The check runs before the first pause, so the label and price don't stay
    // stale for a second.
    countdown = StartRoutine([](Ref<UILollipop> self) -> Routine {
        while (self && self->OnCountDownTime()) co_await WaitRealSeconds(1);
    }(this));
}

// One step of the countdown. It also returns false without a row, which ends the routine.
bool UILollipop::OnCountDownTime() {
    lollipopConfigure = APILollipopSupport::GetCurrentLevelLollipopConfigure();
    if (!lollipopConfigure) return false;
    totalTime = lollipopConfigure->time_wait - static_cast<int>((DateTime::Now() - timeCountDown).TotalSeconds());
    if (totalTime < 1) {
        // The stored wait is removed as well as the display changed, so the next RefreshButtons
        // also finds the lollipops ready.
        APILollipopSupport::DeleteKeyCountTime();
        btnCollectByGem->SetActive(false);
        timerRoot->SetActive(false);
        btnCollect->SetActive(true);
        return false;
    }
    APILollipopSupport::OnCountTimeLollipop(*txtTime, totalTime);
    // The first threshold below the time left sets the price, so the entries must come from the
    // largest down. By the default costs, 8000 seconds left skips 10800 and stops at 7200, for 8
    // gems. Exactly 7200 left falls through to 3600, for 6.
    for (const auto& [seconds, gems] : lollipopConfigure->costs_speed_up) {
        if (seconds < totalTime) {
            costSpeedUp = gems;
            break;
        }
    }
    txtCollectByGemCost->SetText(Strings::ToString(costSpeedUp));
    timerRoot->SetActive(true);
    return true;
}
