/*
 * Draws one row of the daily happiness list and takes it from its start, through an optional
 * countdown, to the paid reward. Init stores the task, UpdateUI fills in text and picture, and
 * UpdateState picks the button to show. A click pays at once or opens a window that later calls
 * OnClaim, which records the claim and the reward and then reaches Landed, directly or after the
 * flight to the top bar. The countdown lives in HappinessManager's store and not in the row, so
 * the row polls it with TickTimer and can pick it up again after a window closes.
 */
#include "events/happiness/happiness_item.h"

#include "content/bundles/resource_manager.h"
#include "data/currency/data_manager_event.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager_base.h"
#include "events/happiness/happiness_controller.h"
#include "events/happiness/happiness_input_controller.h"
#include "events/happiness/happiness_manager.h"
#include "events/happiness/happiness_timer_controller.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/effects/effect_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "ui/top_bar/top_bar_view.h"

namespace {

constexpr float kFlySeconds = 0.6f;
constexpr float kSlideSeconds = 0.4f;
constexpr float kSlideX = 1000;

HappinessManager& Tasks() {
    return *HappinessManager::Instance();
}

// Null when there is no top bar. Gems and coins have their own icons; every other reward type
// flies to the boosts icon.
Ref<Node> FlightTarget(REWARD_TYPE type) {
    const Ref<TopBarView> bar = TopBarView::Instance();
    if (!bar) return nullptr;
    if (type == REWARD_TYPE::GEM) return bar->iconGem->node();
    if (type == REWARD_TYPE::COIN) return bar->iconCoin->node();
    return bar->imgAllBoosts->node();
}

}  // namespace

COMPONENT_FIELDS(HappinessItem, root, timerRoot, txtTimer, txtCaption, txtCaption2, txtContent, txtReward, btnClaim,
                 btnClaimDisable, btnClaimFinishTime, imgBg, imgReward, sprBgNormal, sprBgBonus);

void HappinessItem::Start() {
    btnClaim->onClick.Add(this, [this] { OnClickBtnClaim(); });
    btnClaimDisable->onClick.Add(this, [this] { OnClickBtnClaimDis(); });
    btnClaimFinishTime->onClick.Add(this, [this] { OnClickBtnClaimTimeFinish(); });
}

// Stores the values and draws nothing. UpdateUI, UpdateState and the click handlers read them, so
// this has to run first.
void HappinessItem::Init(Ref<HappinessController> window, const HappinessData& task, int index) {
    controller = window;
    happinessData = task;
    taskIndex = index;
}

void HappinessItem::UpdateUI() {
    timerRoot->SetActive(false);
    // Read-only tasks share one title here, because HappinessTimerController types out their own
    // text, content_{id}, as the story.
    I18nExtension::SetTextI18n(txtContent, happinessData.showType == ShowType::ReadOnly
                                               ? "Happiness/title_read_only"
                                               : Format("Happiness/content_{}", happinessData.id));
    if (!happinessData.rewards.config.empty()) {
        const GameRewardItem item = happinessData.rewards.config.front();
        // The item is captured by value, so the callback does not depend on this local if the
        // atlas arrives after UpdateUI has returned.
        ResourceManager::LoadCommonAtlas(Bind([this, item](Atlas atlas) {
            imgReward->sprite = atlas.GetSprite(GameUtils::GetGameRewardItemSpriteName2(item));
        }));
        txtReward->SetText(item.GetQuantityText());
    }
    imgBg->sprite = happinessData.type == 1 ? sprBgBonus : sprBgNormal;
}

// Claimed is tested first, then the special row, then the plain task, and the first two return
// before DoUpdateTimer. The unlock flag counts only for an unclaimed special row, where false
// shows the disabled button.
void HappinessItem::UpdateState(bool claimed, bool unlock, bool happinessSpecial) {
    if (claimed) {
        I18nExtension::SetTextI18n(txtCaption, "Happiness/Done");
        I18nExtension::SetTextI18n(txtCaption2, "Happiness/Done");
        btnClaimDisable->SetActive(true);
        btnClaim->SetActive(false);
        btnClaimFinishTime->SetActive(false);
        IsClaim = true;
        return;
    }
    if (happinessSpecial) {
        btnClaimDisable->SetActive(!unlock);
        btnClaim->SetActive(unlock);
        I18nExtension::SetTextI18n(txtCaption, "Collect");
        btnClaimFinishTime->SetActive(false);
        return;
    }
    I18nExtension::SetTextI18n(txtCaption, "btn_start");
    btnClaimDisable->SetActive(false);
    btnClaim->SetActive(true);
    btnClaimFinishTime->SetActive(false);
    DoUpdateTimer();
}

void HappinessItem::DoUpdateTimer() {
    if (happinessData.show_timer != 1 || Tasks().GetTaskTimerString().empty()) return;
    // UpdateState and a closing timer window both lead here, so the earlier routine is stopped
    // first; otherwise two would tick the same row.
    timer.Stop();
    // The first tick runs at once, so the row does not show its start button for a second. A
    // countdown that is already over needs no routine.
    if (!TickTimer()) return;
    // The row is passed as a parameter because a coroutine keeps its parameters in its own frame,
    // while captures would die with the temporary lambda.
    timer = StartRoutine([](Ref<HappinessItem> self) -> Routine {
        while (self) {
            co_await WaitRealSeconds(1);
            // The row may have gone during the wait, so it is tested again before the tick.
            if (!self || !self->TickTimer()) co_return;
        }
    }(this));
}

bool HappinessItem::TickTimer() {
    const int left = Tasks().GetTaskTimerRemaining();
    if (left > 0) {
        timerRoot->SetActive(true);
        txtTimer->SetText(GameUtils::GetTimeStringMapBtn(left));
        btnClaim->SetActive(false);
        btnClaimDisable->SetActive(false);
        btnClaimFinishTime->SetActive(false);
        return true;
    }
    // With the time up, an unclaimed row offers the finish button, which leads to OnClaim, and a
    // claimed one shows the disabled button. A countdown erased by Landed also ends here, since
    // its remaining time reads -1.
    btnClaim->SetActive(false);
    const bool claimed = Tasks().IsTaskClaimed(happinessData.id);
    btnClaimDisable->SetActive(claimed);
    btnClaimFinishTime->SetActive(!claimed);
    timerRoot->SetActive(false);
    return false;
}

// Type 1 is collected on the spot. A Fill task opens the input window, unless the controller
// reports an old member, and that window gets OnClaim as its callback. The rest go to the timer
// window, which collects through this row.
void HappinessItem::OnClickBtnClaim() {
    AudioManager::Instance()->PlaySoundBtn();
    if (happinessData.type == 1) {
        OnClaim();
    } else if (happinessData.showType != ShowType::Fill || (controller && controller->IsOldMember())) {
        // The countdown is stored before the window opens, so that DoUpdateTimer finds it when the
        // player closes the window early.
        if (happinessData.show_timer == 1) {
            Tasks().SetTaskTimer(happinessData.id, happinessData.time);
            Tasks().SetTimerReset2();
            if (controller) controller->CheckCompleteAllTasks();
        }
        if (const auto window = PopupManager::Open<HappinessTimerController>(UIConstants::UIHappinessTimer)) {
            window->Init(this);
        }
    } else if (const auto window = PopupManager::Open<HappinessInputController>(UIConstants::UIHappinessInput)) {
        window->Init(happinessData, Bind([this] { OnClaim(); }));
    }
    GameAnalyticManager::TrackEvent("happiness_click_id", Json({{"id", happinessData.id}}));
}

void HappinessItem::OnClickBtnClaimDis() {
    AudioManager::Instance()->PlaySoundBtn();
}

void HappinessItem::OnClaim() {
    // The claim button, the finish button and both task windows can all lead here. The flag is
    // raised before anything is paid, so a second call cannot pay twice.
    if (IsClaim) return;
    IsClaim = true;
    UpdateState(true, true, false);
    if (controller) {
        controller->SaveHappinessState(*this);
        controller->BookStreakDay();
        controller->ShowConfetti();
    }
    // The reward is the player's in the frame of the claim; the flight only shows it.
    if (!happinessData.rewards.config.empty()) {
        // Only the first entry of the reward list is paid, the same one that UpdateUI shows.
        const GameRewardItem item = happinessData.rewards.config.front();
        GameUtils::SaveGameRewardItem(item, false,
                                      {{"change_type", "DAILY_HAPPINESS"}, {"detail", happinessData.content}});
        EffectUtils::CreatOneItemCollect(
            txtReward->node(), FlightTarget(item.type), item, kFlySeconds, {}, Bind([this, item] {
                if (const Ref<TopBarView> bar = TopBarView::Instance()) {
                    if (item.type == REWARD_TYPE::GEM) bar->ZoomGemTopbar();
                    if (item.type == REWARD_TYPE::COIN) bar->ZoomCoinTopbar();
                }
                DataManagerEvent::RaiseCurrencyEvents(
                    item.type == REWARD_TYPE::COIN ? DATA_CURRENCY::COINS : DATA_CURRENCY::GEMS, 0);
                Landed();
            }),
            false, false, false);
    }
    GameAnalyticManager::TrackEvent("happiness_claim_id", Json({{"id", happinessData.id}}));
    // The event name carries the row's position and the parameter its task id: taskIndex 3 sends
    // Hapiness_Completed_3.
    GameAnalyticManager::TrackEvent(Format("Hapiness_Completed_{}", taskIndex), Json({{"id", happinessData.id}}));
    if (controller) controller->CheckCompleteAllTasks();
    DailyQuestManager::TrackCompleteHappines();
    // Without a reward there is no flight whose end would call Landed, so it is called here.
    if (happinessData.rewards.config.empty()) Landed();
}

void HappinessItem::Landed() {
    if (controller) controller->UpdateHappinessSpecial();
    HappinessController::cacheTimeReset = -1;
    // An untimed task leaves the stored countdown alone, as it may belong to another row.
    if (happinessData.show_timer != 1) return;
    // The remaining time is copied before ResetTimerReset2 erases it; read afterwards it would be
    // -1.
    HappinessController::cacheTimeReset = Tasks().GetTimeReset2Remaining();
    HappinessManager::Store().SetString(HappinessManager::KEY_TASK_TIMER, "");
    Tasks().ResetTimerReset2();
    // A new list replaces this one at once when it is due by now.
    if (controller) controller->CheckForceRefreshNewTask();
}

// Slides the row out to x 1000, moves it to -1000 in one step and slides it in to 0, so it leaves
// on one side and returns from the other. With a delay of 0.2 the whole takes 0.2 + 0.4 + 0.4 = 1
// second. An empty onFinish is allowed.
void HappinessItem::PlayFadeAnim(Action onFinish, float delay) {
    root->SetLocalPosition({0, root->LocalPosition().y});
    const float y = root->LocalPosition().y;
    Tween::Sequence()
        .AppendInterval(delay)
        .Append(Tween::MoveLocalX(root, kSlideX, kSlideSeconds))
        .AppendCallback(Bind([this, y] { root->SetLocalPosition({-kSlideX, y}); }))
        .Append(Tween::MoveLocalX(root, 0, kSlideSeconds))
        .OnComplete(Bind([onFinish] {
            if (onFinish) onFinish();
        }))
        .SetTarget(this);
}
