/*
 * Registers samples that open the two team quest introductions through PopupManager and give each
 * a made-up quest from SampleQuest.
 */
#include "foundation/time/date_time_utils.h"
#include "foundation/time/time_utils.h"
#include "social/team_quest/guild_quest_server_config.h"
#include "social/team_quest/ui_team_quest_intro.h"
#include "tools/drive/sample.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

namespace {

std::shared_ptr<GuildQuestServerConfig> SampleQuest() {
    auto quest = std::make_shared<GuildQuestServerConfig>();
    quest->id = 12;
    quest->count_by = GuildQuestType::Customers_Served;
    quest->status = 1;
    // Counted from the server's time, so the quest has 30 hours left whenever the sample runs:
    // opened at 10:00, it ends at 16:00 the next day.
    quest->time_to = DateTimeUtils::ToStringFormatExact(TimeUtils::GetStableServerTime() + TimeSpan::FromHours(30));
    return quest;
}

const drive::Sample kIntro(UIConstants::UITeamQuestIntro, [] {
    PopupManager::Instance()->OpenPopupWindows(UIConstants::UITeamQuestIntro, [](Ref<UIPopWindows> window) {
        // As gives null for a window of another type, and Init is then skipped.
        if (const Ref<UITeamQuestIntro> intro = window.As<UITeamQuestIntro>()) intro->Init(SampleQuest(), {});
    });
});

const drive::Sample kIntro2(UIConstants::UITeamQuestIntro2, [] {
    PopupManager::Instance()->OpenPopupWindows(UIConstants::UITeamQuestIntro2, [](Ref<UIPopWindows> window) {
        if (const Ref<UITeamQuestIntro2> intro = window.As<UITeamQuestIntro2>()) intro->Init(SampleQuest());
    });
});

}  // namespace
