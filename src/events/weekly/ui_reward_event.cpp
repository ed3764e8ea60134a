/*
 * Fills the popup once, when it starts: a title for one board and a scroll row for each reward
 * tier. The tiers come from APIEventManager and the board's position from UIEventLeaderBoard, so
 * both have to be set before this window starts.
 */
#include "events/weekly/ui_reward_event.h"

#include "events/weekly/api_event_manager.h"
#include "events/weekly/reward_event_item.h"
#include "events/weekly/ui_event_leader_board.h"
#include "ui/i18n/i18n_extension.h"

COMPONENT_FIELDS(UIRewardEvent, scrollReward, txtTitle);

void UIRewardEvent::Start() {
    Base::Start();
    // With no tier list loaded the count is 0, and the list stays empty.
    const auto& tiers = APIEventManager::listEventReward;
    NumReward = tiers ? static_cast<int>(tiers->size()) : 0;

    const Ref<UIEventLeaderBoard> board = UIEventLeaderBoard::Instance();
    const PosSelected pos = board ? board->PosReward : PosSelected(0, 0);
    // The row picks the restaurant and the column the score kind: row 2, column 1 gives
    // "event_total_score" with the name of RestIdAt(2).
    const int restId = APIEventManager::eventModel ? APIEventManager::eventModel->RestIdAt(pos.indexRow) : 0;
    const char* title = pos.indexColum == 0   ? "event_best_score"
                        : pos.indexColum == 1 ? "event_total_score"
                                              : "event_team_score";
    I18nExtension::SetTextI18n(txtTitle, title,
                               {{"REST_NAME", I18nExtension::GetTextI18n("REST_NAME_" + Strings::ToString(restId))}});

    const Ref<UIRewardEvent> self = this;
    scrollReward->Init(NumReward, [self](int index) {
        if (!self || index < 0 || index >= self->NumReward) return;
        if (const auto row = self->scrollReward->NewItem<RewardEventItem>("RewardEventItem")) row->InitUiData(index);
    });
}
