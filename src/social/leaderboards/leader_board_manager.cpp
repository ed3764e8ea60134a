/*
 * Asks the server for high score boards and hands the rows to callbacks. The three
 * LeaderBoardManager calls answer a failed request, or a reply without rows, with null, so their
 * callers must test for it. The team call of APIHighScoreManager works otherwise: it merges the
 * player's score into the rows before handing them on, and on a bad reply it shows an error notice
 * without calling back.
 */
#include "social/leaderboards/leader_board_manager.h"

#include <algorithm>

#include "data/save/data_manager.h"
#include "data/save/data_social.h"
#include "level/play/gameplay_manager.h"
#include "server/api/api_handler.h"
#include "server/login/data_login_utils.h"
#include "ui/facade/ui_utils.h"

using Gameplay::GameplayManager;

void LeaderBoardManager::GetGlobalLeaderBoard(GlobalCallback onLoaded, int resId, int LevelId, int lvlStage) {
    APIHighScoreGlobal request;
    request.AddField("rest_id", resId);
    request.AddField("level", LevelId);
    request.AddField("tier", lvlStage);
    APIHandler::SendPost(
        request,
        [onLoaded](const std::shared_ptr<APIResultBase>& result) {
            const auto* global = dynamic_cast<const APIHighScoreGlobalResult*>(result.get());
            if (!global || global->IsNullGlobalRank()) return onLoaded(nullptr, nullptr);
            // The list is copied but its rows are shared with the reply, so a change to a row
            // shows in both.
            onLoaded(std::make_shared<MemberList>(*global->globalRank), global->myRank);
        },
        [onLoaded](int64_t, const std::string&) { onLoaded(nullptr, nullptr); });
}

// Takes the level from GameplayManager at the time of the call, unlike the other two, which are
// told it.
void LeaderBoardManager::GetTeamLeaderBoard(ListCallback onLoaded) {
    APIHandler::SendPost(
        APIHighScoreGetTeam(GameplayManager::CurrentRestaurant, GameplayManager::CurrentClass,
                            GameplayManager::CurrentLevel),
        [onLoaded](const std::shared_ptr<APIResultBase>& result) {
            const auto* team = dynamic_cast<const APIHighScoreGetTeamResult*>(result.get());
            if (!team || !team->IsSucessRequest() || team->IsNullListMemberData()) return onLoaded(nullptr);
            onLoaded(std::make_shared<MemberList>(*team->listMember));
        },
        [onLoaded](int64_t, const std::string&) { onLoaded(nullptr); });
}

// The request takes the stage before the level, the reverse of this method's parameters.
void LeaderBoardManager::GetFriendLeaderBoard(ListCallback callBack, int resId, int levelId, int lvlStage) {
    APIHandler::SendPost(
        APIHighScoreGetFriend(resId, lvlStage, levelId),
        [callBack](const std::shared_ptr<APIResultBase>& result) {
            const auto* friends = dynamic_cast<const APIHighScoreGetFriendResult*>(result.get());
            if (!friends || !friends->IsSucessRequest() || friends->IsNullListMemberData()) return callBack(nullptr);
            callBack(std::make_shared<MemberList>(*friends->datas));
        },
        [callBack](int64_t, const std::string&) { callBack(nullptr); });
}

// A score that isn't higher leaves the player's row as it was, and a player without a row gets one
// whatever the score. With the player at 200 listed before A at 300, a score of 300 moves the row
// to the end and the sort gives A, then the player; raised in place, the player would have stayed
// above A.
void APIHighScoreManager::MergeMyScore(MemberList& rows, int score) {
    const int me = DataLoginUtils::SyncUserId();
    const auto mine = std::find_if(rows.begin(), rows.end(), [me](const auto& row) { return row && row->id == me; });
    if (mine == rows.end()) {
        auto row = std::make_shared<MemberData>();
        DataSocial& social = *DataManager::m_DataSocial();
        row->id = me;
        row->avatar_id = social.avatarId();
        row->avatar_url = social.avatarUrl();
        row->name = DataLoginUtils::SyncFullName();
        row->score = score;
        rows.push_back(std::move(row));
    } else if ((*mine)->score < score) {
        // Moved to the end, so that the stable sort puts it below the rows of its score.
        auto row = *mine;
        // The row's pointer is copied out first, as erasing makes the iterator invalid.
        rows.erase(mine);
        row->score = score;
        rows.push_back(std::move(row));
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return (a ? a->score : 0) > (b ? b->score : 0); });
}

void APIHighScoreManager::GetTeamHighScore(int res_id, int tier, int level, int score,
                                           Callback<const std::shared_ptr<MemberList>&> onLoaded) {
    APIHandler::SendPost(APIHighScoreGetTeam(res_id, tier, level),
                         [score, onLoaded](const std::shared_ptr<APIResultBase>& result) {
                             // Done first, so that the indicator is hidden on both paths below.
                             UIUtils::HideLoadIndicator();
                             const auto* team = dynamic_cast<const APIHighScoreGetTeamResult*>(result.get());
                             // A success without rows is no board either.
                             if (!team || !team->IsSucessRequest() || team->IsNullListMemberData()) {
                                 return UIUtils::UnexpectErrorNotice();
                             }
                             auto rows = std::make_shared<MemberList>(*team->listMember);
                             // Merged before the callback, so the receiver gets a sorted list with
                             // the player in it.
                             MergeMyScore(*rows, score);
                             if (onLoaded) onLoaded(rows);
                         });
}
