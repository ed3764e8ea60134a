/*
 * Shows the day's tasks as rows of a recycled list, with a bar for the full days counted so far.
 * The list is set up once, in Start or by an earlier ReloadAllItem, and asks BuildRow for each row
 * it needs. The bar reads its count from the store, so SetUIProcess must be called after that
 * count changes.
 */
#include "quests/daily_tasks/scroll_daily_task.h"

#include "data/config/game_config_manager.h"
#include "data/records/data_daily_task.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "quests/daily_tasks/daily_task_item.h"
#include "quests/daily_tasks/daily_task_support.h"
#include "quests/daily_tasks/table_daily_task.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/reward_flight/route_setup.h"

COMPONENT_FIELDS(ScrollDailyTask, imgProcess, scrollDailyTask);

namespace {

constexpr char kItemTemplate[] = "DailyTaskItem";
constexpr float kBoxDelay = 1.2f;

DataDailyTask& Store() {
    return *DataManager::GetDataModel().dailyTask;
}

}  // namespace

void ScrollDailyTask::OnEnable() {
    Base::OnEnable();
    SetUIProcess();
}

void ScrollDailyTask::Start() {
    InitScrollView();
}

void ScrollDailyTask::OnDestroy() {
    boxDelay.Kill();
    Base::OnDestroy();
}

void ScrollDailyTask::SetUIProcess() {
    const int days = Store().GetInt(DailyTaskSupport::count_claim_all_daily);
    // Three full days fill 3/7 of the bar, about 0.43.
    imgProcess->SetFillAmount(static_cast<float>(days) / static_cast<float>(kDaysInTheBox));
}

void ScrollDailyTask::InitScrollView() {
    if (isInitListView) return;
    // The row count is fixed at three; a place without a task is left to DailyTaskItem::InitData.
    scrollDailyTask->Init(NumDailyTask, [this](int index) { BuildRow(index); });
    SetUIProcess();
    isInitListView = true;
}

void ScrollDailyTask::ReloadAllItem() {
    if (!isInitListView) return InitScrollView();
    scrollDailyTask->Reload(NumDailyTask, [this](int index) { BuildRow(index); }, true);
    scrollDailyTask->RefreshShownItems();
}

void ScrollDailyTask::BuildRow(int index) {
    if (index < 0 || index >= NumDailyTask) return;
    scrollDailyTask->NewItem<DailyTaskItem>(kItemTemplate)->InitData(index);
}

void ScrollDailyTask::CreateBoxReward(Vec2 posShow) {
    // Drops a delay still running, so two calls in quick succession open one box.
    boxDelay.Kill();
    boxDelay = Tween::Delay(kBoxDelay, Bind([this, posShow] { OpenBox(posShow); })).SetRealTime().SetTarget(this);
}

void ScrollDailyTask::OpenBox(Vec2 posShow) {
    const auto& table = GameConfigManager::Instance()->tableDailyTask;
    // Returning here leaves the day count as it is, so the next full day still finds it at seven
    // or more and tries again.
    if (!table || !table->RewardBox) return;
    UIUtils::CreateGiftBox({
        .routeSetup = Qavi::Tools::RouteSetup::From(posShow, 0.5f),
        .gameReward = *table->RewardBox,
        .initCb =
            [list = Ref<ScrollDailyTask>(this)] {
                // The count is cleared through the store, so this works even when the list has
                // gone; only the bar needs the list alive.
                Store().SetInt(DailyTaskSupport::count_claim_all_daily, 0);
                if (list) list->SetUIProcess();
            },
        .analyticDatas = {{"change_type", "DAILY_GOAL_7_DAYS"}, {"location", "MAP"}},
    });
}
