/*
 * Shows one achievement row and pays out its current step. InitData binds the row to an entry by
 * index, and SetDataItem then loads the saved record and redraws every part from it. The record's
 * Step is the index into the goals and rewards, and reaching the end of the rewards means the row
 * is complete. A claim saves the reward, starts a flight to the top bar and redraws the row for
 * the step that follows. AchievementManager::listScore remembers the last value drawn, which is
 * where the progress bar starts to grow.
 */
#include "quests/achievements/achievement_item.h"

#include "data/config/game_config_manager.h"
#include "data/currency/data_manager_event.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "progression/rules/api_item_map_support.h"
#include "quests/achievements/achievement_manager.h"
#include "quests/achievements/achievement_support.h"
#include "quests/achievements/reward_slots.h"
#include "quests/achievements/scroll_achievement.h"
#include "quests/achievements/table_achievement.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"
#include "ui/reward_flight/one_item_reward.h"
#include "ui/reward_flight/reward_icon.h"
#include "ui/top_bar/top_bar_view.h"
#include "ui/widgets/ui_progress_bar.h"

COMPONENT_FIELDS(AchievementItem, progressBar, groupProcess, groupReward, rewardList, txtAchiName, txtContent,
                 txtProcess, txtComplete, txtNumReward, iconReward, iconStar, btnClaim, imgBg, bgNormal, bgFinishAll,
                 rewardFly);

namespace {

constexpr float kBarDelay = 0.5f;
constexpr float kBarSeconds = 0.3f;

// Two rows have terms of their own in the list.
std::string TermKey(int id) {
    // These keys are parts of the translation terms, so they must match the term list exactly.
    if (id == 3) return "3_InstantCook";
    if (id == 28) return "28new";
    return std::to_string(id);
}

// An id of -1 means that no restaurant belongs to the achievement, so the text gets no name to
// fill in.
I18nParams RestaurantName(const AchievementModel& row) {
    if (row.idRestaurant == -1) return {};
    return {{"REST_NAME", APIItemMapSupport::GetNameRestI18(row.idRestaurant)}};
}

}  // namespace

void AchievementItem::InitData(int index) {
    const auto& ranked = AchievementManager::ListAchievement;
    const auto& table = GameConfigManager::Instance()->tableAchievement->datas;
    // Until a ranked list exists, the rows come in the order of the config table.
    const auto& rows = ranked.empty() ? table : ranked;
    // An index out of range returns before anything changes, so the row keeps its earlier entry.
    if (index < 0 || index >= Count(rows)) return;
    _indexAchi = index;
    modelItem = rows[index];
    _idAchi = modelItem->idAchi;
    SetDataItem();
    // InitData can run again on the same row; without the removal, one click would run the claim
    // once per binding.
    btnClaim->onClick.RemoveAll(this);
    btnClaim->onClick.Add(this, &AchievementItem::OnClickButtonClaim);
}

void AchievementItem::SetDataItem() {
    if (!modelItem) return;
    // The record is loaded first because all the steps below read it. SetBgAchievement stays last,
    // since it overrides the group visibility that SetReward and SetProcessBar set.
    modelData = AchievementSupport::Store().GetAchievementData(_idAchi);
    SetTextGoal();
    SetReward();
    SetProcessBar();
    CheckShowButtonClaim();
    SetIconStar();
    SetBgAchievement();
}

bool AchievementItem::IsCompleteAll() const {
    // With 3 rewards, steps 0 to 2 are still open and step 3 is complete.
    return modelData.Step >= Count(modelItem->rewards);
}

void AchievementItem::SetTextGoal() {
    const std::string key = TermKey(_idAchi);
    I18nParams params = RestaurantName(*modelItem);
    I18nExtension::SetTextI18n(txtAchiName, "Achievement/title_" + key, params);
    const auto& goal = modelItem->goal;
    // A complete row has no current goal, so it shows its last one: step 3 of 3 reads goal 2.
    const int step = IsCompleteAll() ? modelData.Step - 1 : modelData.Step;
    params["GOAL"] = step >= 0 && step < Count(goal) ? goal[step] : 0;
    I18nExtension::SetTextI18n(txtContent, "Achievement/content_" + key, params);
}

void AchievementItem::SetReward() {
    groupReward->SetActive(!IsCompleteAll());
    if (IsCompleteAll()) return;
    RewardSlots{rewardList, txtNumReward, iconReward}.Show(CurrentReward());
}

const GameRewards* AchievementItem::CurrentReward() const {
    const auto& rewards = modelItem->rewards;
    // The pointer leads into modelItem's rewards, so nothing is copied, and it is null once all
    // steps are claimed.
    return modelData.Step >= 0 && modelData.Step < Count(rewards) ? &rewards[modelData.Step] : nullptr;
}

int AchievementItem::CurrentValue() const {
    return AchievementManager::GetScoreItem(*modelItem, modelData);
}

int AchievementItem::CurrentTarget() const {
    // This type is measured against the restaurant's level count, not the goal list.
    if (modelItem->typeAchi == AchievementType::Star_Finish_Stage) {
        return APIItemMapSupport::GetMaxLevelRestaurant(modelItem->idRestaurant);
    }
    const auto& goal = modelItem->goal;
    return modelData.Step < Count(goal) ? goal[modelData.Step] : 0;
}

void AchievementItem::SetProcessBar() {
    // A tween left from an earlier draw would go on writing its old fill over the new one.
    progressTween.Kill();
    groupProcess->SetActive(true);
    if (IsCompleteAll()) {
        I18nExtension::SetTextI18n(txtProcess, "Achievement/Completed");
        progressBar->SetFillAmount(1);
        return;
    }
    const int value = CurrentValue();
    const int target = CurrentTarget();
    txtProcess->SetText(Format("{}/{}", value, target));
    const auto ratio = [target](int of) {
        // A target of 0 gives an empty bar instead of a division by zero.
        return target > 0 ? static_cast<float>(of) / static_cast<float>(target) : 0;
    };
    const float now = ratio(value);
    // The old score has to be read before the next line replaces it, or both ratios would be equal
    // and the bar would never grow. With a target of 10, a last score of 2 and a value of 5, it
    // grows from 0.2 to 0.5.
    const float shown = ratio(AchievementManager::listScore[_idAchi]);
    AchievementManager::listScore[_idAchi] = value;

    const Ref<ScrollAchievement> list = ScrollAchievement::Instance();
    const bool seen = list && list->CheckRunProgress(_idAchi);
    // The bar jumps straight to its value if the list says so, or if there is no growth to show.
    if (seen || shown >= now) return progressBar->SetFillAmount(now);
    // The bar grows once in each window, from what the player saw last.
    progressBar->SetFillAmount(shown);
    // The delay's callback puts the counting tween into the same field, so one Kill stops
    // whichever of the two is running.
    progressTween =
        Tween::Delay(kBarDelay, Bind([this, now] {
                         // The inner callback holds its own reference to the bar and tests it on
                         // each step, so it does not reach through this row.
                         const Ref<UIProgressBar> bar = progressBar;
                         progressTween =
                             UIUtils::CountNumberAnim(bar->FillAmount(), now, kBarSeconds, [bar](float fill) {
                                 if (bar) bar->SetFillAmount(fill);
                             }).SetTarget(this);
                     }))
            .SetRealTime()
            .SetTarget(this);
}

void AchievementItem::CheckShowButtonClaim() {
    btnClaim->SetActive(false);
    if (IsCompleteAll()) return;
    const int target = CurrentTarget();
    const bool byStars =
        modelItem->typeAchi == AchievementType::Star_Count || modelItem->typeAchi == AchievementType::Star_Finish_Stage;
    // A target of 0 means that there is nothing to measure. Star types then stay closed to claims,
    // while other types can be claimed at once.
    btnClaim->SetActive(target > 0 ? CurrentValue() >= target : !byStars);
}

void AchievementItem::SetIconStar() {
    // One star is lit per claimed step: at step 2, stars 0 and 1 are on.
    for (int k = 0; k < Count(iconStar); ++k) iconStar[k]->SetActive(k < modelData.Step);
}

void AchievementItem::SetBgAchievement() {
    // Steps are measured by goals here and by rewards in IsCompleteAll, so an entry needs equally
    // many of both for its parts to agree.
    const bool stepsLeft = modelData.Step < Count(modelItem->goal);
    groupProcess->SetActive(stepsLeft);
    groupReward->SetActive(stepsLeft);
    imgBg->sprite = stepsLeft ? bgNormal : bgFinishAll;
    txtComplete->SetActive(!stepsLeft);
}

void AchievementItem::OnClickButtonClaim() {
    if (!modelItem) return;
    // The record is read again, so the claim goes by the saved step and not by the one last drawn.
    modelData = AchievementSupport::Store().GetAchievementData(_idAchi);
    if (const GameRewards* reward = CurrentReward()) {
        // The reward is saved before the flight starts, so it does not depend on the animation
        // reaching its end.
        GameUtils::SaveGameRewards(*reward, false, {{"change_type", "ACHIEVEMENT"}, {"detail", modelItem->title}});
        CreatReward(*reward);
    }
    AchievementManager::ClaimAchievementEvent(_idAchi);
    // The next step's bar starts from empty. This and the removal from the list come before
    // SetDataItem, because its SetProcessBar reads the score and asks the list about this row.
    AchievementManager::listScore[_idAchi] = 0;
    if (const Ref<ScrollAchievement> list = ScrollAchievement::Instance()) list->lstIdItem.erase(_idAchi);
    SetDataItem();
    AudioManager::Instance()->PlaySoundBtn();
    GameAnalyticManager::TrackEvent("Achievement_Claimed", Json{{"id", _idAchi}});
}

void AchievementItem::CreatReward(const GameRewards& reward) {
    // Only gems are added up; a reward of 20 gems and a booster passes 20 on.
    int gems = 0;
    for (const GameRewardItem& item : reward.config) {
        if (item.IsGem()) gems += item.quantity;
    }
    FlyToGems(gems);
}

void AchievementItem::CreateEffectReward(const GameRewardItem& item) {
    // Another kind of reward still flies, with a gem amount of 0.
    FlyToGems(item.IsGem() ? item.quantity : 0);
}

// The reward flies from its slot to the top bar's gems, whatever it is, and the gem count then catches up.
void AchievementItem::FlyToGems(int gems) {
    const Ref<Node> canvas = PopupManager::Instance()->uiCanvas->node();
    const Ref<OneItemReward> fly = Instantiate(rewardFly, canvas);
    UIUtils::Reset(fly->node());
    // The flight starts at the first number slot, so the list of reward texts must not be empty.
    fly->objMove->SetPosition(txtNumReward.front()->node().Position());
    fly->objMove->SetLocalScale(1);
    fly->txtNumber->SetActive(false);
    ShowRewardIcon(fly->iconReward, "Gem");
    fly->SetActive(true);
    fly->FlyAchievement([gems] {
        // The top bar may be gone when the flight lands. The currency event is raised either way,
        // so its listeners still update.
        if (const Ref<TopBarView> topBar = TopBarView::Instance()) topBar->ZoomGemTopbar();
        DataManagerEvent::RaiseCurrencyEvents(DATA_CURRENCY::GEMS, gems);
    });
}

void AchievementItem::OnDestroy() {
    // Killing the tween before the base teardown keeps its callbacks from running on a destroyed
    // row.
    progressTween.Kill();
    Base::OnDestroy();
}
