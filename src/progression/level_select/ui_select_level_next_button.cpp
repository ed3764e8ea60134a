/*
 * Runs the button that plays the recommended level: its picture and label, its tap and the hand
 * that points at it. Label and tap both go through FreshRecommendation, so they follow the same
 * source. A tap opens either the level's goal or a replay, and a replay looks for its rules in the
 * new tables before the old ones.
 */
#include "data/save/data_manager.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "level/goal/level_goal_controller.h"
#include "progression/level_select/ui_select_level.h"
#include "progression/rules/api_item_map_support.h"
#include "progression/rules/api_level_support.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/map_view/map_view.h"
#include "ui/popups/popup_manager.h"

namespace {

// ShowAnimHandBtnNextLv and HideAnimHandBtnNextLv must use the same name, or the timer could not
// be cancelled.
constexpr char kHideHand[] = "HideAnimHand";

// "Nothing to play" may only be out of date.
LevelConfigure FreshRecommendation(int restId) {
    if (APILevelSupport::GetLevelRecoment(restId).NumLevel == -1) APILevelSupport::GetListLevelRecoment();
    return APILevelSupport::GetLevelRecoment(restId);
}

// Level 7 at tier 2 reads "7-2"; replay 12 reads just "12".
std::string LevelText(int level, int tier, bool isReplay) {
    return isReplay ? std::to_string(level) : Format("{0}-{1}", level, tier);
}

}  // namespace

void UISelectLevel::ShowPlainNextButton() {
    txtNextLevel->SetText("");
    btnNextLevel->GetComponent<Image>()->sprite = spriteNextButton;
}

// The button stays visible even when replay is off; it only loses its label, and a tap then shows
// the no-level notice. UpdateEasyButtonLevel has to follow to set the label.
void UISelectLevel::CheckShowBtnNextLevel() {
    enableReplayLevel = !APILevelSupport::DisableReplayRest(idCurrentRest);
    if (!enableReplayLevel) ShowPlainNextButton();
    btnNextLevel->SetActive(true);
}

void UISelectLevel::UpdateEasyButtonLevel() {
    const LevelConfigure next = FreshRecommendation(idCurrentRest);
    const bool isReplay = next.Class == APILevelSupport::kReplayTier;
    txtNextLevel->SetActive(true);
    if (next.NumLevel == -1 || (isReplay && !enableReplayLevel)) return ShowPlainNextButton();
    btnNextLevel->GetComponent<Image>()->sprite = spriteNextButtonText;
    txtNextLevel->SetText(LevelText(next.NumLevel, next.Class, isReplay));
}

// Shows the level just won instead of the next one. The exchange resets the replay number to -1,
// so that it labels the button only once.
void UISelectLevel::SetTextBtnNextLvPre() {
    const std::optional<LevelConfigure>& won = APIItemMapSupport::lastLvPlay;
    const int wonReplay = std::exchange(APILevelSupport::levelReplayPlayStarAnim, -1);
    if (won) txtNextLevel->SetText(LevelText(wonReplay != -1 ? wonReplay : won->NumLevel, won->Class, wonReplay != -1));
}

void UISelectLevel::OnClickBtnNextLevel() {
    if (!enableReplayLevel) return APILevelSupport::ShowNoLevel();
    Node& button = btnNextLevel->node();
    // A second punch would begin at a shrunken scale and stay there.
    if (!Tween::IsTweening(button))
        Tween::Scale(button, 0.8f * button.LocalScale().x, 0.2f).SetEase(Ease::OutBack).SetPingPong();

    HideAnimHandBtnNextLv();
    const LevelConfigure next = FreshRecommendation(idCurrentRest);
    // Still -1 after the refresh, so there is nothing to play and the map may show its popups
    // instead.
    if (next.NumLevel == -1) {
        Log::Error(Format("idCurrentRest={}", idCurrentRest));
        MapView::Instance()->CanAutoPopLists();
        return;
    }
    if (next.Class == APILevelSupport::kReplayTier) {
        APILevelSupport::PlayOrOfferHearts(Bind(&UISelectLevel::PlayLevelReplay));
    } else if (next.NumLevel <= MaxLevel) {
        ScrollToIndexAndOpenGoal(next.NumLevel);
    }
    APIItemMapSupport::PlayFromEasyButton();
}

// Level, tier, rules and menu must come from the same tables. When the new replay tables are not
// used or hold no rules, all four are therefore replaced from the old ones.
void UISelectLevel::PlayLevelReplay() {
    const ItemMapConfigure& restaurant = *APIItemMapSupport::GetItemMapConfigure(idCurrentRest);
    const int levelReplay = DataManager::GetRestaurantReplayLevelsWithCheck(idCurrentRest);
    Gameplay::GameplayDataManager& levels = *Gameplay::GameplayDataManager::Instance();

    auto [level, tier] = APILevelSupport::GetRealDataLevelReplayNew(restaurant, levelReplay);
    auto rules = restaurant.new_replay_db ? levels.GetGameplayDataReplay(idCurrentRest, level, tier) : nullptr;
    auto menu = levels.GetCurrentMenuDataRowReplay(idCurrentRest, level, tier);
    if (!rules) {
        std::tie(level, tier) = APILevelSupport::GetRealDataLevelReplayOld(restaurant, levelReplay);
        rules = levels.GetGameplayData(idCurrentRest, level, tier);
        menu = levels.GetMenuDataRow(idCurrentRest, level, tier);
    }
    // Recorded before the rules are tested, so analytics also learn of a replay that cannot open.
    GameAnalyticManager::replayLevelData = level;
    GameAnalyticManager::replayTierData = tier;
    if (!rules) return;
    const auto goal = PopupManager::Open<LevelGoalController>(UIConstants::UILevelGoal);
    if (goal) goal->SetData(*rules, level, tier, levelReplay, menu.get());
}

void UISelectLevel::ShowAnimHandBtnNextLv() {
    animHandNextBnt->SetActive(true);
    Invoke(kHideHand, 5, [this] { animHandNextBnt->SetActive(false); });
}

// Cancelling the timer keeps an old five-second countdown from hiding a hand that is shown again
// later.
void UISelectLevel::HideAnimHandBtnNextLv() {
    animHandNextBnt->SetActive(false);
    CancelInvoke(kHideHand);
}
