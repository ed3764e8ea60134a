/*
 * Supplies the invitation text and tells whether two team records differ.
 */
#include "social/teams/team_data.h"

#include "ui/i18n/i18n_manager.h"

std::string TeamData::GetMsg() const {
    return msg.empty() ? I18nManager::GetTextI18n("Social/invite_message_default") : msg;
}

bool TeamData::Compare(const std::shared_ptr<TeamData>& teamData, const std::shared_ptr<TeamData>& teamData2) {
    // Two nulls count as different too; only two present records can compare as equal.
    if (!teamData || !teamData2) return true;
    return teamData->id != teamData2->id || teamData->join_status != teamData2->join_status ||
           teamData->member != teamData2->member || teamData->member_role != teamData2->member_role;
}
