/*
 * Fills the window that tracks a player's way to a tournament's join score, and the greeting
 * window with its own countdown. Enabling the quest window wires its buttons and loads the data of
 * APIManager's current event; the score and bar then run up from the last stored score while a
 * one-second routine keeps the time left. Play opens the profile popup instead of a restaurant
 * when a profile change is due, while closing opens that popup and closes as well. While
 * isShowAnimUnlock is set, help, Play and both ways of closing do nothing.
 */
#include "events/tournament/ui_quest.h"

#include "data/rules/count_down_time_util.h"
#include "events/tournament/event_ct_api_manager.h"
#include "events/tournament/help_infor.h"
#include "events/tournament/msg_reward_infor.h"
#include "events/tournament/ui_leader_board.h"
#include "foundation/routines/mono_extensions.h"
#include "progression/level_select/ui_select_level.h"
#include "progression/rules/api_item_map_support.h"
#include "progression/rules/api_level_support.h"
#include "social/profile/profile_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/map_view/map_pages_view.h"
#include "ui/widgets/ui_progress_bar.h"
#include "ui/widgets/wire_button.h"

using EventCT::APIManager;

COMPONENT_FIELDS(UIQuest, progressBar, btnPlay, btnPlayFinish, btnGift, btnHelp, txtScore, txtTimeRemain, txtGoal,
                 iconTarget, rewardInfor, helpInfor, colorProgressDefault, colorProgressFocus);
COMPONENT_FIELDS(UIIntro, btnContinue, txtTimeRemain);

// Not capped: 50 of 40 gives 1.25, so callers that fill the bar limit it to 1. The casts keep the
// fraction, as 30 of 40 would be 0 in whole numbers.
float UIQuest::Progress(int score, int target) {
    if (target <= 0) return 1;
    return static_cast<float>(score) / static_cast<float>(target);
}

void UIQuest::Awake() {
    Base::Awake();
    if (Instance && Instance.Get() != this) Instance->Release();
    Instance = this;
}

void UIQuest::OnEnable() {
    Base::OnEnable();
    WireQuietButton(btnPlay, this, [this] { OnClickBtnPlay(); });
    WireQuietButton(btnGift, this, [this] { OnClickBtnGift(); });
    WireQuietButton(btnHelp, this, [this] { OnClickBtnHelp(); });
    MapPagesView::onMapChangeEvent.Add(this, [](int) {
        if (const auto path = UISelectLevel::Instance()) path->OnClickBtnNextLevel();
    });
    SetData();
}

void UIQuest::OnDestroy() {
    // An older window can be destroyed after its successor has taken Instance, so it clears the
    // reference only while it still holds it.
    if (Instance.Get() == this) Instance = nullptr;
    countdown.Stop();
    Base::OnDestroy();
}

void UIQuest::ShowScore(int score) {
    txtScore->SetText(Format("{}/{}", score, scoreTarget));
}

void UIQuest::SetData() {
    const int eventId = APIManager::currentEventId;
    const EventCT::ModelEvent* event = APIManager::GetEventModelByEventId(eventId);
    // Copied, so the window does not hold on to the manager's pointer.
    if (event) modelEvent = *event;
    scoreTarget = APIManager::GetScoreTargetByEventId(eventId);
    currentScore = APIManager::GetScorePlayerByEventId(eventId);
    const int from = APIManager::GetOldScoreEventId(eventId);
    // A target of none or 0 is reached from the start: the bar shows full, and nothing is divided by it.
    const float target = Progress(currentScore, scoreTarget);
    // The bar starts where the stored score left it. With 20 stored, 50 now and a target of 40 it
    // runs from 0.5 to 1, while the text counts on to 50/40.
    progressBar->SetFillAmount(std::min(1.f, Progress(from, scoreTarget)));
    if (from < currentScore) {
        const int score = currentScore;
        // The event id and score are captured by value, so the callback stores exactly the score
        // that was counted to.
        UIUtils::OnPlayCountAnimation(
            from, currentScore, 1, txtScore, {}, [eventId, score] { APIManager::SetOldScoreEvent(eventId, score); },
            Format("/{}", scoreTarget));
        const Ref<UIProgressBar> bar = progressBar;
        UIUtils::CountNumberAnim(bar->FillAmount(), std::min(1.f, target), 1.f, [bar](float value) {
            if (bar) bar->SetFillAmount(value);
        }).SetTarget(this);
    } else {
        ShowScore(currentScore);
        progressBar->SetFillAmount(std::min(1.f, target));
    }
    // Judged by the final score and not the moving bar: 20 of 40 takes the focus colour at once,
    // 19 of 40 the default.
    txtScore->outlineColor = target >= 0.5f ? colorProgressFocus : colorProgressDefault;

    // Enabling again loads again; without this stop two routines would write the same text.
    countdown.Stop();
    countdown =
        MonoExtensions::InvokeRepeatingSafe(this, [this] { OnCountTime(); }, WaitRealSeconds(0), WaitRealSeconds(1));
    // The countdown is already running here, so without an event the time is still shown and only
    // the goal, icon and reward are left as they were.
    if (!modelEvent) return;
    const Ref<UIQuest> self = this;
    const int countBy = modelEvent->count_by;
    // The reply can come after the window is gone, hence the reference that is tested first and
    // the count type captured by value.
    APIManager::GetUserInforByEventId(eventId, [self, countBy](const EventCT::ModelSetGetUserRest& record) {
        if (!self) return;
        I18nExtension::SetTextI18n(
            self->txtGoal, "Event/ev_ct_quest_" + APIManager::GetCountName(countBy),
            {{"GOAL", self->scoreTarget}, {"REST_NAME", APIItemMapSupport::GetNameRestI18(record.rest_id)}});
    });
    const std::string icon = APIManager::GetNameIconEvent(countBy);
    if (!icon.empty()) iconTarget->sprite = Sprite::Find("common/" + icon);
    rewardInfor->SetInfor(APIManager::ParseRewards(modelEvent->join_reward), modelEvent->has_all_boost);
}

void UIQuest::OnCountTime() {
    const int left = APIManager::GetTimeRemainingEvent(APIManager::currentEventId);
    if (left > 0) return txtTimeRemain->SetText(Qavi::Tools::CountDownTimeUtil::GetTimeEvent(left));
    I18nExtension::SetTextI18n(txtTimeRemain, "Finished");
    btnPlay->SetActive(false);
    btnPlayFinish->SetActive(true);
    countdown.Stop();
}

void UIQuest::OnClickBtnGift() {
    AudioManager::Instance()->PlaySoundBtn();
    // Read before the toggle, so that Show runs only when the panel opens.
    const bool shown = rewardInfor->node().IsActiveSelf();
    rewardInfor->SetActive(!shown);
    if (!shown) rewardInfor->Show();
}

void UIQuest::OnPointerDown(const Pointer&) {
    if (rewardInfor && rewardInfor->node().IsActiveSelf()) rewardInfor->SetActive(false);
}

void UIQuest::OnClickBtnHelp() {
    if (isShowAnimUnlock) return;
    helpInfor->SetActive(true);
    helpInfor->Show();
    AudioManager::Instance()->PlaySoundBtn();
}

bool UIQuest::ProfileFirst() {
    if (!ProfileManager::NeedShowChangeProfile()) return false;
    // The exchange hands the callback to the popup and leaves this window with none, so the close
    // that follows cannot run it a second time.
    APILevelSupport::ShowPopupProfile(std::exchange(onHideCallBack, {}));
    return true;
}

void UIQuest::OnClickBtnPlay() {
    if (isShowAnimUnlock) return;
    if (ProfileManager::NeedShowChangeProfile()) return APILevelSupport::ShowPopupProfile({});
    UILeaderBoard::PlayRestaurant(APIManager::GetRestPlayByEventId(APIManager::currentEventId));
}

void UIQuest::OnClickBtnClose() {
    if (isShowAnimUnlock) return;
    ProfileFirst();
    Base::OnClickBtnClose();
}

void UIQuest::OnClickBtnOutSide() {
    if (isShowAnimUnlock) return;
    ProfileFirst();
    Base::OnClickBtnOutSide();
}

void UIIntro::OnEnable() {
    Base::OnEnable();
    WireQuietButton(btnContinue, this, [this] { OnClickBtnClose(); });
}

// Can be called again for another event: each routine holds its own event id, so the earlier one
// is stopped before it can overwrite the new time.
void UIIntro::SetTextTimeRemain(int eventId) {
    countdown.Stop();
    countdown = MonoExtensions::InvokeRepeatingSafe(
        this,
        [this, eventId] {
            const int left = APIManager::GetTimeRemainingEvent(eventId);
            if (left > 0) return txtTimeRemain->SetText(Qavi::Tools::CountDownTimeUtil::GetTimeEvent2(left));
            I18nExtension::SetTextI18n(txtTimeRemain, "Finished");
        },
        WaitRealSeconds(0), WaitRealSeconds(1));
}
