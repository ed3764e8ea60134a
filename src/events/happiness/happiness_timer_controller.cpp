/*
 * Runs a started task in its own window, either as a countdown that collects by itself or as a
 * typed story that ends with a done button. Init chooses the mode and starts one routine.
 * Finishing calls OnClaim on the row, while closing early collects nothing and hands any stored
 * countdown back to the row.
 */
#include "events/happiness/happiness_timer_controller.h"

#include "data/rules/game_utils.h"
#include "events/happiness/happiness_item.h"
#include "ui/i18n/i18n_extension.h"

namespace {

constexpr float kRefreshSeconds = 0.2f;
constexpr float kStoryPause = 1;
constexpr float kLetterSeconds = 0.07f;

}  // namespace

COMPONENT_FIELDS(HappinessTimerController, timerRoot, txtTimer, txtContent, txtStory, btnDone);

// The row must be set, as its task is read straight away.
void HappinessTimerController::Init(Ref<HappinessItem> row) {
    happinessItem = row;
    const HappinessData& task = row->happinessData;
    // The extra second makes up for the dropped fraction: a task of 10 seconds first shows 10, not
    // 9.
    countDown = DateTime::Now().AddSeconds(task.time + 1);
    btnDone->SetActive(false);
    const std::string term = Format("Happiness/content_{}", task.id);
    if (task.showType == ShowType::CountTime) {
        timerRoot->SetActive(true);
        txtContent->SetActive(true);
        txtStory->SetActive(false);
        I18nExtension::SetTextI18n(txtContent, term);
        refresh = StartRoutine([](Ref<HappinessTimerController> self) -> Routine {
            while (self) {
                const int left = static_cast<int>((self->countDown - DateTime::Now()).TotalSeconds());
                self->txtTimer->SetText(GameUtils::GetTimeStringMapBtn(std::max(left, 0)));
                // The whole number reaches 0 up to a second early, so the exact time is tested too
                // and 0 stays visible until the end.
                if (left <= 0 && (self->countDown - DateTime::Now()).TotalSeconds() <= 0) {
                    const Ref<HappinessItem> row = self->happinessItem;
                    // The base version is called because this class's override would send the row
                    // back to its countdown before the claim.
                    self->Base::OnClickBtnClose();
                    if (row) row->OnClaim();
                    self->Stop();
                    co_return;
                }
                co_await WaitRealSeconds(kRefreshSeconds);
            }
        }(this));
    } else if (task.showType == ShowType::ReadOnly) {
        timerRoot->SetActive(false);
        txtContent->SetActive(false);
        txtStory->SetActive(true);
        story = I18nExtension::GetTextI18n(term);
        txtStory->SetText("");
        refresh = StartRoutine(TypeStory());
    }
}

// A story of 100 letters takes about 1 + 100 * 0.07 + 1 = 9 seconds before the done button
// appears.
Routine HappinessTimerController::TypeStory() {
    co_await WaitRealSeconds(kStoryPause);
    // Cutting by code points keeps a letter of several bytes whole at each step.
    const std::u32string letters = Strings::ToCodePoints(story);
    for (size_t shown = 1; shown <= letters.size(); ++shown) {
        txtStory->SetText(Strings::FromCodePoints(letters.substr(0, shown)));
        co_await WaitRealSeconds(kLetterSeconds);
    }
    co_await WaitRealSeconds(kStoryPause);
    // Removing the old handler first keeps a reused window from collecting through two of them.
    btnDone->onClick.RemoveAll(this);
    btnDone->onClick.Add(this, [this] { OnClickBtnDone(); });
    btnDone->SetActive(true);
}

void HappinessTimerController::OnClickBtnDone() {
    const Ref<HappinessItem> row = happinessItem;
    Base::OnClickBtnClose();
    if (row) row->OnClaim();
    Stop();
    if (row) row->DoUpdateTimer();
}

void HappinessTimerController::OnClickBtnClose() {
    tween.Kill();
    Base::OnClickBtnClose();
    Stop();
    if (happinessItem) happinessItem->DoUpdateTimer();
}

void HappinessTimerController::OnClickBtnOutSide() {
    tween.Kill();
    Base::OnClickBtnOutSide();
    Stop();
    if (happinessItem) happinessItem->DoUpdateTimer();
}

void HappinessTimerController::Stop() {
    refresh.Stop();
    StopAllRoutines();
}
