/*
 * Turns a league group's cached rows and the reward tiers into the rows a board shows, and works
 * out how the team's league changes. Both list builders first pass through WorkingList, which
 * folds in the team's own row and renumbers the group, then match each row to a tier by league and
 * rank and write the result into fresh rows. CheckRankChange does no sorting or renumbering: it
 * goes by the ranks as they stand in the rows it is given. Everything that looks for the own team
 * needs the team data to be loaded.
 */
#include "social/guild_quest/guild_quest_manager.h"
#include "social/teams/social_manager.h"
#include "social/teams/team_data.h"

namespace {

int MyTeamId() {
    return SocialManager::GetMyTeamData2()->id;
}

// The group's rows with the team's own row folded in, ordered by score and ranked from 1. The rows are the cached
// ones, which see the new ranks.
GuildQuestRows WorkingList(const GuildQuestRows& rows, const std::shared_ptr<GuildQuestRankingData>& myRow,
                           bool addWhenMissing) {
    // The copy holds the same row pointers: added and erased entries stay local, while score and
    // rank writes reach the cached rows.
    GuildQuestRows working = rows;
    const int teamId = MyTeamId();
    const auto mine = std::find_if(working.begin(), working.end(),
                                   [teamId](const auto& row) { return row && row->team_id == teamId; });
    if (myRow) {
        if (mine == working.end()) {
            auto own = std::make_shared<GuildQuestRankingData>();
            // This rank is provisional, since the loop at the end numbers every row anew.
            own->rank = myRow->rank == 0 ? 1 : myRow->rank;
            own->score = myRow->score;
            own->league_id = myRow->league_id;
            own->team_id = teamId;
            working.push_back(own);
        } else if ((*mine)->score != myRow->score) {
            (*mine)->score = myRow->score;
        }
    } else if (addWhenMissing && mine == working.end()) {
        auto own = std::make_shared<GuildQuestRankingData>();
        own->team_id = teamId;
        // Null rows are erased only further down, so the front row has to be checked here before
        // its league is borrowed.
        own->league_id = working.empty() || !working.front() ? 0 : working.front()->league_id;
        working.push_back(own);
    }
    // Must come before the sort and the numbering, which both dereference every row.
    std::erase(working, nullptr);
    SortByDescending(working, [](const auto& row) { return row->score; });
    // Equal scores do not share a rank: 50, 30 and 30 become ranks 1, 2 and 3.
    for (size_t i = 0; i < working.size(); ++i) working[i]->rank = static_cast<int>(i) + 1;
    return working;
}

// A separate row lets the builders change league and flags without touching the cached one.
std::shared_ptr<GuildQuestRankingData> OutputRow(const GuildQuestRankingData& row) {
    auto out = std::make_shared<GuildQuestRankingData>();
    out->rank = row.rank;
    out->score = row.score;
    out->team_id = row.team_id;
    out->league_id = row.league_id;
    return out;
}

void TakeReward(GuildQuestRankingData& out, const GuildQuestReward& tier) {
    out.reward = tier.reward_gift;
    out.has_all_boost = tier.has_all_boost;
    out.gift_id = tier.gift_id;
}

}  // namespace

// A row that fits no tier is left out. A row in a promoting tier is listed under the league above:
// league 3 with 120 points goes under a header for league 4, but with 0 points it stays in 3.
// Without tiers or rows the result is nullopt and the new league 0.
std::optional<GuildQuestRows> GuildQuestManager::CreateListRankingItem(
    const std::optional<GuildQuestRows>& rows, const std::optional<GuildQuestRewards>& tiers,
    const std::shared_ptr<GuildQuestRankingData>& myRow, int& newLeague) {
    newLeague = 0;
    if (!tiers || tiers->empty() || !rows) return std::nullopt;
    const GuildQuestRows working = WorkingList(*rows, myRow, false);
    const int teamId = MyTeamId();
    GuildQuestRows output;
    std::vector<int> headers;
    for (size_t i = 0; i < working.size(); ++i) {
        const GuildQuestRankingData& row = *working[i];
        for (const auto& tier : *tiers) {
            if (!tier || !tier->Holds(row.league_id, row.rank)) continue;
            auto out = OutputRow(row);
            out->user_id = row.user_id;
            out->group_id = tier->group_rank;
            TakeReward(*out, *tier);
            if (tier->up_rank == 1) {
                // League 6 is the highest a move can reach, as only leagues up to 5 are raised.
                if (out->league_id <= 5 && out->score > 0) {
                    out->league_id += 1;
                    out->up_rank = 1;
                }
            } else if (tier->up_rank == -1) {
                if (out->league_id > 0) {
                    out->league_id -= 1;
                    out->up_rank = -1;
                }
            } else {
                out->up_rank = tier->up_rank;
            }
            // Compared after the move, so the header carries the league the team goes to; each
            // league gets one header, before its first row.
            if (!Contains(headers, out->league_id)) {
                headers.push_back(out->league_id);
                auto header = std::make_shared<GuildQuestRankingData>();
                header->is_first = 1;
                header->league_id = out->league_id;
                output.push_back(header);
            }
            if (i + 1 == working.size()) out->is_last = 1;
            if (out->team_id == teamId) newLeague = out->league_id;
            output.push_back(out);
        }
    }
    // A header has the league of the row after it, so it is never marked here. For header 4, row
    // 4, row 4, header 3, row 3, the mark falls on the second row of league 4.
    for (size_t i = 0; i + 1 < output.size(); ++i) {
        if (output[i + 1]->league_id != output[i]->league_id) output[i]->is_last = 1;
    }
    // The last row has no successor to compare with, and the group's last team may have been left
    // out for want of a tier.
    if (!output.empty()) output.back()->is_last = 1;
    return output;
}

// Unlike the ended quest's board, rows keep their present league, the first fitting tier wins, and
// the own team is added even when neither the group nor an own row has it.
std::optional<GuildQuestRows> GuildQuestManager::CreateListRankingItemWithoutHeader(
    const std::optional<GuildQuestRows>& rows, const std::optional<GuildQuestRewards>& tiers,
    const std::shared_ptr<GuildQuestRankingData>& myRow) {
    if (!tiers || tiers->empty() || !rows) return std::nullopt;
    const GuildQuestRows working = WorkingList(*rows, myRow, true);
    GuildQuestRows output;
    std::vector<int> teams;
    for (size_t i = 0; i < working.size(); ++i) {
        const GuildQuestRankingData& row = *working[i];
        // The list is sorted by score, so a team that occurs twice keeps its higher placed row
        // that fits a tier.
        if (Contains(teams, row.team_id)) continue;
        const auto tier = std::find_if(tiers->begin(), tiers->end(), [&row](const auto& candidate) {
            return candidate && candidate->Holds(row.league_id, row.rank);
        });
        if (tier == tiers->end()) continue;
        auto out = OutputRow(row);
        out->prev_score = row.prev_score;
        TakeReward(*out, **tier);
        // A promoting tier shows as 1 only with points on the board; at score 0 it shows as 0.
        out->up_rank = (*tier)->up_rank != 1 ? (*tier)->up_rank : (row.score > 0 ? 1 : 0);
        if (i == 0) out->is_first2 = 1;
        if (i + 1 == working.size()) out->is_last = 1;
        teams.push_back(row.team_id);
        output.push_back(out);
    }
    if (!output.empty()) output.back()->is_last = 1;
    return output;
}

GuildQuestRankChange GuildQuestManager::CheckRankChange(const std::optional<GuildQuestRows>& rows,
                                                        const std::optional<GuildQuestRewards>& tiers,
                                                        int& leagueBefore, int& leagueAfter, bool& canPlay) {
    leagueBefore = 0;
    leagueAfter = 0;
    canPlay = false;
    if (!rows || rows->empty() || !tiers || tiers->empty()) return GuildQuestRankChange::Remain;
    const int teamId = MyTeamId();
    const auto mine =
        std::find_if(rows->begin(), rows->end(), [teamId](const auto& row) { return row && row->team_id == teamId; });
    if (mine == rows->end()) return GuildQuestRankChange::Remain;
    const GuildQuestRankingData& row = **mine;
    std::shared_ptr<GuildQuestReward> found;
    for (const auto& tier : *tiers) {
        if (!tier || tier->league_id != row.league_id) continue;
        // Set for any tier of the team's league, so both leagues are filled in even when no tier
        // holds the rank; canPlay then stays false.
        leagueBefore = tier->league_id;
        leagueAfter = tier->league_id;
        if (tier->Holds(row.league_id, row.rank)) {
            found = tier;
            break;
        }
    }
    if (!found) return GuildQuestRankChange::Remain;
    canPlay = true;
    // A promoting tier with score 0 falls through to Remain, with canPlay already true.
    if (found->up_rank == 1 && row.score > 0) {
        // Above league 5 the answer is still Up, but leagueAfter equals leagueBefore; Down in
        // league 0 works the same way.
        if (found->league_id <= 5) leagueAfter = leagueBefore + 1;
        return GuildQuestRankChange::Up;
    }
    if (found->up_rank == -1) {
        if (found->league_id > 0) leagueAfter = leagueBefore - 1;
        return GuildQuestRankChange::Down;
    }
    return GuildQuestRankChange::Remain;
}
