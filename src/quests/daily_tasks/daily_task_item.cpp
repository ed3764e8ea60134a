/*
 * Shows one daily task as a row with its goal, reward, progress and claim button, or a notice when
 * there is no task. InitData picks the task by its index, and SetDataItem then reads the saved
 * record again and redraws the text, the reward and the progress. A claim saves the flag and the
 * reward, starts the flying icon and calls SetDataItem once more, so that the row shows the
 * finished state. An empty modelItem marks a row without a task, and both SetDataItem and the
 * click handler stop on it.
 */
#include "quests/daily_tasks/daily_task_item.h"

#include "data/currency/data_manager_event.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "quests/achievements/reward_slots.h"
#include "quests/daily_tasks/daily_task_manager.h"
#include "quests/daily_tasks/daily_task_support.h"
#include "ui/audio/audio_manager.h"
#include "ui/effects/effect_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/top_bar/top_bar_view.h"

COMPONENT_FIELDS(DailyTaskItem, groupProcess, groupReward, rewardList, txtContent, txtProcess, txtComplete, txtNone,
                 txtNumReward, iconReward, imgProcess, imgBg, bgNormal, bgFinishAll, btnClaim, colorProgressDefault,
                 colorProgressFocus);

namespace {

constexpr float kFlySeconds = 1;
// From half way the progress text stands out.
constexpr float kFocusRatio = 0.5f;

DataDailyTask& Store() {
    return *DataManager::GetDataModel().dailyTask;
}

}  // namespace

void DailyTaskItem::InitData(int index) {
    _indexTask = index;
    const auto& tasks = DailyTaskManager::ListDailyTask;
    // An index outside the list is expected: a row with no task to show gets the notice.
    if (index < 0 || index >= Count(tasks)) return ShowNoTask();
    modelItem = tasks[index];
    _idTask = modelItem->idDaily;
    SetDataItem();
    // The old handler goes first, so that filling the same row again leaves one handler and not
    // two.
    btnClaim->onClick.RemoveAll(this);
    btnClaim->onClick.Add(this, &DailyTaskItem::OnClickButtonClaim);
}

void DailyTaskItem::ShowNoTask() {
    modelItem.reset();
    _idTask = -1;
    txtNone->SetActive(true);
    for (const Ref<Node>& part : std::initializer_list<Ref<Node>>{groupProcess, groupReward, &btnClaim->node(),
                                                                  &txtContent->node(), &txtComplete->node()}) {
        part->SetActive(false);
    }
    // The row may have shown a finished task before, which leaves another background behind.
    imgBg->sprite = bgNormal;
}

void DailyTaskItem::SetDataItem() {
    if (!modelItem) return;
    txtNone->SetActive(false);
    txtContent->SetActive(true);
    modelData = Store().GetDailyData(_idTask);
    SetTextGoal();
    SetReward();
    // Must come after SetReward, which turns the reward group on: for a claimed task this call
    // hides it again.
    SetProcessBar();
}

void DailyTaskItem::SetTextGoal() {
    // Task 7 gives DailyTask/title_7, while task 25 has a key of its own.
    const std::string key = _idTask == 25 ? "25_InstantCook" : std::to_string(_idTask);
    I18nExtension::SetTextI18n(txtContent, "DailyTask/title_" + key, {{"GOAL", modelItem->goal}});
}

const GameRewards* DailyTaskItem::ChosenReward() const {
    // Hard tasks share one stored index into their rewards, and the other tasks take the first
    // reward. An index outside the list, or an empty list, gives null, so a caller must check
    // before using the result.
    const int index = modelItem->levelType == LevelType::Hard ? Store().GetInt(DailyTaskSupport::index_reward_hard) : 0;
    return index >= 0 && index < Count(modelItem->rewards) ? &modelItem->rewards[index] : nullptr;
}

void DailyTaskItem::SetReward() {
    groupReward->SetActive(true);
    RewardSlots{rewardList, txtNumReward, iconReward}.Show(ChosenReward());
}

void DailyTaskItem::SetProcessBar() {
    const bool claimed = modelData.IsClaim != 0;
    // A goal of 0 counts as reached, which also avoids dividing by it. A score of 3 out of 4 gives
    // 0.75: the bar is three quarters full, the text has the focus colour and the claim button is
    // hidden. A score of 6 out of 4 gives 1.5, so the fill is capped at 1 while the text still
    // reads 6/4.
    const float ratio =
        modelItem->goal > 0 ? static_cast<float>(modelData.Score) / static_cast<float>(modelItem->goal) : 1;
    if (claimed) {
        groupProcess->SetActive(false);
        I18nExtension::SetTextI18n(txtProcess, "DailyTask/Completed");
        imgProcess->SetFillAmount(1);
        btnClaim->SetActive(false);
        groupReward->SetActive(false);
        txtComplete->SetActive(true);
        imgBg->sprite = bgFinishAll;
    } else {
        txtProcess->SetText(Format("{}/{}", modelData.Score, modelItem->goal));
        imgProcess->SetFillAmount(std::min(ratio, 1.f));
        btnClaim->SetActive(ratio >= 1);
        txtComplete->SetActive(false);
        imgBg->sprite = bgNormal;
        groupProcess->SetActive(true);
    }
    txtProcess->SetEdgeColor(claimed || ratio >= kFocusRatio ? colorProgressFocus : colorProgressDefault);
}

void DailyTaskItem::OnClickButtonClaim() {
    if (!modelItem) return;
    // Saved before SetDataItem runs below, which reads the flag back and hides the claim button.
    Store().SetClaim(_idTask, 1);
    if (const GameRewards* reward = ChosenReward()) {
        GameUtils::SaveGameRewards(*reward, false, {{"change_type", "DAILY_GOAL"}, {"detail", modelItem->content}});
        // A reward may hold several items. All are passed on to be saved, but just the first one
        // is shown flying.
        if (!reward->config.empty()) CreateEffectReward(reward->config.front());
    }
    SetDataItem();
    AudioManager::Instance()->PlaySoundBtn();
}

// The first item flies to its own counter on the top bar, which then catches up.
void DailyTaskItem::CreateEffectReward(const GameRewardItem& item) {
    const Ref<TopBarView> topBar = TopBarView::Instance();
    // Without a top bar there is neither a flight nor a currency event. The reward was already
    // handed over for saving by then.
    if (!topBar) return;
    // Whatever is neither gems nor coins flies to the common boosts icon.
    const Ref<Image> target = item.IsGem() ? topBar->iconGem : item.IsCoin() ? topBar->iconCoin : topBar->imgAllBoosts;
    // Plain copies for the callback, because item is a reference that may no longer be valid when
    // the callback runs.
    const bool gem = item.IsGem();
    const bool coin = item.IsCoin();
    const int quantity = item.quantity;
    EffectUtils::CreatOneItemCollect(
        txtNumReward.front()->node().Position(), target ? Ref<Node>(&target->node()) : Ref<Node>(), item, kFlySeconds,
        {},
        [gem, coin, quantity] {
            // Looked up again, since the bar may have gone in the meantime. The currency event is
            // raised even then, and only the zoom is left out.
            const Ref<TopBarView> bar = TopBarView::Instance();
            if (gem) {
                if (bar) bar->ZoomGemTopbar();
                DataManagerEvent::RaiseCurrencyEvents(DATA_CURRENCY::GEMS, quantity);
            } else if (coin) {
                if (bar) bar->ZoomCoinTopbar();
                DataManagerEvent::RaiseCurrencyEvents(DATA_CURRENCY::COINS, quantity);
            }
        },
        false, false, false, true);
}
