/*
 * Names the achievement that idRecoment points to and marks it as announced. The base class owns
 * the timer and calls these overrides when the notice shows, times out, is tapped or is closed.
 */
#include "quests/achievements/ui_alert_achievement.h"

#include "data/records/data_achievement.h"
#include "progression/rules/api_item_map_support.h"
#include "quests/achievements/achievement_manager.h"
#include "quests/achievements/achievement_support.h"
#include "quests/achievements/table_achievement.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"

COMPONENT_FIELDS(UIAlertAchievement);

void UIAlertAchievement::Announce() {
    const auto& rows = AchievementManager::ListAchievement;
    const auto row = std::find_if(rows.begin(), rows.end(), [](const auto& candidate) {
        return candidate->idAchi == AchievementManager::idRecoment;
    });
    // When the ranked list has no such id, the text stays as it is and nothing is marked.
    if (row == rows.end()) return;
    const int id = (*row)->idAchi;
    AchievementManager::SetRecomentAchievement(id, AchievementSupport::Store().GetAchievementData(id));
    I18nParams params;
    // An idRestaurant of -1 means no restaurant, so there is no name to put into the title.
    if ((*row)->idRestaurant != -1) params["REST_NAME"] = APIItemMapSupport::GetNameRestI18((*row)->idRestaurant);
    I18nExtension::SetTextI18n(txtContent, "Achievement/title_" + std::to_string(id), params);
}

void UIAlertAchievement::OnTimeUp() {
    AchievementManager::SortListAchievement();
}

void UIAlertAchievement::OnClickAlert() {
    AchievementSupport::TabOpen = TabAchievementOpen::TabAchievement;
    PopupManager::Open(UIConstants::UIAchievement);
    // Counts as closing by hand: the timer stops, everything is marked as announced, and the map's
    // chain does not start behind the window just opened.
    OnClickBtnClose();
}

void UIAlertAchievement::MarkAllAnnounced() {
    AchievementManager::SetRecomentForList();
}
