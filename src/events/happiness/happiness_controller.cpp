/*
 * Builds the task rows from the stored id list, or picks a new list when none is stored or the
 * stored one cannot be used. OnShow loads and sorts the tasks, then Init goes through InitNewItem
 * or the stored ids to InitHappinessItem and ends with the streak bar. The store holds the ids and
 * each task's state, while listHappinessItem and listIds follow them in row order for the later
 * checks. PickMaxStreakStage must run before Init, since the streak code caps the stage with its
 * result.
 */
#include "events/happiness/happiness_controller.h"

#include "data/config/game_config_manager.h"
#include "data/save/data_manager_base.h"
#include "engine/io/resources.h"
#include "events/happiness/happiness_item.h"
#include "events/happiness/happiness_manager.h"
#include "events/tournament/msg_reward_infor.h"
#include "quests/achievements/achievement_manager.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/map_view/map_hud_view.h"
#include "ui/map_view/map_view.h"
#include "ui/top_bar/ui_topbar_manager.h"

namespace {

constexpr int kOldMemberTask = 5;
constexpr int kTasksForTheStreak = 3;
constexpr float kSlideStep = 0.02f;
constexpr float kCharacterSeconds = 2.8f;
constexpr float kCelebrationSeconds = 5;

HappinessManager& Tasks() {
    return *HappinessManager::Instance();
}

DataManagerBase& Store() {
    return HappinessManager::Store();
}

std::string IdsText(const std::vector<int>& ids) {
    Json list = Json::MakeArray();
    for (int id : ids) list.Append(id);
    return list.Write();
}

}  // namespace

COMPONENT_FIELDS(HappinessController, itemTemplate, container, confetti, character, streakGroup, listRoot,
                 smallBoxTemplate, bigBoxTemplate, progressFill, startPosProcess, endPosProcess, msgReward);

void HappinessController::Awake() {
    Base::Awake();
    Tasks().SetSeenPopupToday();
    itemTemplate->SetActive(false);
}

void HappinessController::OnShow() {
    Base::OnShow();
    happinessDatas = GameConfigManager::Instance()->tableHappiness->taskDatas;
    // happinessDatas is a copy, so the sort leaves the shared table alone; tasks with equal order
    // keep the table's sequence.
    std::ranges::stable_sort(happinessDatas, {}, &HappinessData::order);
    PickMaxStreakStage();
    Init(false);
    UITopbarManager::Instance()->ShowTopBarCustom(true, false, false, false, true, false, true, -1, true);
}

void HappinessController::ClearRows() {
    for (const Ref<HappinessItem>& row : listHappinessItem) {
        if (row) Destroy(row->node());
    }
    listHappinessItem.clear();
    listIds.clear();
}

// Called with false when the window shows and with true to refresh an open one. A refresh does
// nothing until IsAvailable says a reset is due; a show carries on either way, provided there are
// tasks.
void HappinessController::Init(bool checkForceReset) {
    if (happinessDatas.empty()) return;
    const bool due = Tasks().IsAvailable();
    if (!due && checkForceReset) return;
    if (due) {
        Tasks().Reset();
        for (const HappinessData& task : happinessDatas) Tasks().SetTaskClaimed(task.id, false);
        Store().SetString(HappinessManager::KEY_TASK_TIMER, "");
        Store().SetInt(HappinessManager::KEY_TASK_TIMER_ID, 0);
        if (checkForceReset) ClearRows();
    }
    const std::string stored = Store().GetString(HappinessManager::KEY_IDS);
    if (stored.empty() || stored == "[]") {
        InitNewItem(checkForceReset);
    } else {
        bool readable = true;
        try {
            const Json ids = Json::Parse(stored);
            readable = ids.IsArray();
            if (readable) {
                // The old-member flag is settled before the rows are built, because each row is
                // handed this controller and can ask IsOldMember.
                for (const Json& id : ids.Items()) {
                    if (id.AsInt() == kOldMemberTask) {
                        isOldMember = true;
                        Log::Info("old member happiness");
                    }
                }
                int index = 0;
                for (const Json& id : ids.Items()) {
                    const auto task = std::ranges::find(happinessDatas, id.AsInt(), &HappinessData::id);
                    // One unknown id discards the whole list: with tasks 1 and 2 in the table, a
                    // stored [1,2,99] builds two rows and stops at 99, and the fallback below
                    // clears both and picks anew.
                    if (task == happinessDatas.end()) {
                        readable = false;
                        break;
                    }
                    InitHappinessItem(*task, Store().GetInt(Strings::ToString(task->id), 0), ++index);
                }
            }
        } catch (const std::exception&) {
            readable = false;
        }
        if (!readable) {
            ClearRows();
            InitNewItem(false);
        }
    }
    CheckShowStreak();
    GameAnalyticManager::TrackEvent("happiness_open",
                                    Json({{"list_ids", Store().GetString(HappinessManager::KEY_IDS)}}));
}

// Picks the tasks and stores their ids. Once KeyCompleteInARow is 1, visible tasks with
// recommend_task 1 are joined by at most one random task from those with 0; before that, every
// visible task with a nonzero recommend_task is taken. The lists point into happinessDatas, which
// must not change while they are in use.
void HappinessController::InitNewItem(bool playAnim) {
    listIds.clear();
    std::vector<const HappinessData*> list;
    const auto visible = [](const HappinessData& task) { return task.hide != 1; };
    if (Store().GetInt(HappinessManager::KeyCompleteInARow, 0) == 1) {
        std::vector<const HappinessData*> pool;
        for (const HappinessData& task : happinessDatas) {
            if (!visible(task)) continue;
            if (task.recommend_task == 1) list.push_back(&task);
            if (task.recommend_task == 0) pool.push_back(&task);
        }
        const std::vector<int>& forced = GameConfigManager::Instance()->tableHappiness->listForceRandom;
        // A forced list narrows the pool to its own ids. If none of them is in the pool, the pool
        // ends up empty and no random task is added.
        if (!forced.empty()) {
            std::vector<const HappinessData*> chosen;
            for (int id : forced) {
                const auto found = std::ranges::find(pool, id, &HappinessData::id);
                if (found != pool.end()) chosen.push_back(*found);
            }
            pool = chosen;
        }
        // Three recommended tasks plus this one make four, the number ClaimedAllHappiness needs;
        // with four or more already, nothing is added.
        if (Count(list) <= kTasksForTheStreak && !pool.empty()) list.push_back(pool[Random::Range(0, Count(pool))]);
    } else {
        for (const HappinessData& task : happinessDatas) {
            if (visible(task) && task.recommend_task != 0) list.push_back(&task);
        }
    }
    for (int i = 0; i < Count(list); ++i) {
        InitHappinessItem(*list[i], Store().GetInt(Strings::ToString(list[i]->id), 0), i + 1);
        if (playAnim) listHappinessItem.back()->PlayFadeAnim({}, i * kSlideStep);
    }
    Store().SetString(HappinessManager::KEY_IDS, IdsText(listIds));
    Tasks().UpdateHappinessTime();
}

void HappinessController::InitHappinessItem(const HappinessData& task, int state, int index) {
    const Ref<Node> copy = Instantiate(itemTemplate, container);
    copy->SetActive(true);
    const Ref<HappinessItem> row = copy->GetComponent<HappinessItem>();
    row->Init(this, task, index);
    row->UpdateUI();
    // The row joins the list before ClaimedAllHappiness runs, and only rows built so far are
    // counted, so a task of nonzero type depends on the claims of those ordered before it.
    listHappinessItem.push_back(row);
    listIds.push_back(task.id);
    if (task.type != 0) {
        row->UpdateState(state == 1, ClaimedAllHappiness(), true);
    } else {
        row->UpdateState(state == 1, true, false);
    }
}

// Despite the name, four claimed rows are enough: three give false, four give true, however many
// rows there are.
bool HappinessController::ClaimedAllHappiness() const {
    return std::ranges::count_if(listHappinessItem, [](const Ref<HappinessItem>& row) { return row && row->IsClaim; }) >
           kTasksForTheStreak;
}

// For an old member, refreshes the first row of type 1, whose state depends on the number of
// claimed rows; otherwise starts the bar when a streak day is waiting.
void HappinessController::UpdateHappinessSpecial() {
    if (isOldMember) {
        for (const Ref<HappinessItem>& row : listHappinessItem) {
            if (row->happinessData.type != 1) continue;
            row->UpdateState(Tasks().IsTaskClaimed(row->happinessData.id), ClaimedAllHappiness(), true);
            break;
        }
        return;
    }
    // The streak was advanced with the collection; the bar shows it once the reward has landed.
    if (!pendingStreak.empty()) RunAnimProgress();
}

void HappinessController::SaveHappinessState(const HappinessItem& row) {
    Tasks().SetTaskClaimed(row.happinessData.id, true);
}

// A hidden claim button counts as finished. With three rows finished and the fourth on the running
// timer, allFinished is false but allOrTimed is true, so only the daily quest is tracked.
void HappinessController::CheckCompleteAllTasks() {
    if (listHappinessItem.empty()) return;
    int timedTask = 0;
    Tasks().GetCurrentTaskTimer(timedTask);
    bool allFinished = true, allOrTimed = true;
    for (const Ref<HappinessItem>& row : listHappinessItem) {
        const bool finished = !row->btnClaim->node().IsActiveSelf();
        allFinished = allFinished && finished;
        allOrTimed = allOrTimed && (finished || row->happinessData.id == timedTask);
    }
    if (allFinished) {
        AchievementManager::CountFinishAllHappiness();
        GameAnalyticManager::TrackEvent("happiness_claim_all",
                                        Json({{"list_ids", Store().GetString(HappinessManager::KEY_IDS)}}));
    }
    if (allOrTimed) DailyQuestManager::TrackCompleteAllHappinesTasks();
}

void HappinessController::ShowConfetti() {
    // Closing stays locked for 5 seconds, past the 2.8 after which the character and confetti are
    // hidden.
    lockClose = true;
    character->SetActive(true);
    if (const auto mascot = character->GetComponent<Animator>()) mascot->Play("happy");
    confetti->SetActive(true);
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Achievement_Alert);
    Tween::Delay(kCharacterSeconds, Bind([this] {
                     character->SetActive(false);
                     confetti->SetActive(false);
                 }))
        .SetRealTime()
        .SetTarget(this);
    Tween::Delay(kCelebrationSeconds, Bind([this] { lockClose = false; })).SetRealTime().SetTarget(this);
}

void HappinessController::OnClickBtnClose() {
    if (lockClose) return;
    AchievementManager::SortListAchievement();
    onHideCallBack = [] {
        if (const Ref<MapView> map = MapView::Instance()) map->CanAutoPopLists();
    };
    Base::OnClickBtnClose();
    UITopbarManager::Instance()->UpdateTopBarState();
    if (const Ref<MapHudView> hud = MapHudView::Instance()) hud->UpdateHappinessButton();
}

void HappinessController::OnClickBtnOutSide() {
    OnClickBtnClose();
}

void HappinessController::LoadJsonCfg() {
    const std::string text = Resources::LoadText("FileConfigs/happiness_config").value_or("");
    try {
        // A parse error throws before the assignment, so the tasks loaded earlier stay.
        happinessDatas = ParseJson<std::vector<HappinessData>>(text);
    } catch (const JsonError& error) {
        Log::Warning(Format("LoadJsonCfg : {}", error.what()));
    }
}
