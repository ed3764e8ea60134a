/*
 * Defines the requests of the level boards and the results their replies are read into. Two
 * requests submit scores, one at a time or as a batch, and the others ask for a board or for the
 * player's own score. All are sent as the logged-in user, and most fill their form in the
 * constructor from the names listed in `FIELDS`. Lists that may be missing are optionals, so a
 * caller should ask the `IsNull` methods before using them.
 */
#pragma once

#include "server/api/api_base.h"
#include "server/api/api_result_base.h"
#include "social/leaderboards/high_score_object.h"
#include "social/teams/member_data.h"

// The level boards: every player's best coins on each level, seen by the whole world, the team or the friends. A
// level is its restaurant, its tier (99 while a level is replayed) and its number.

using MemberList = std::vector<std::shared_ptr<MemberData>>;

struct APIHighScoreAdd : APIBase {
    APIHighScoreAdd(int restId, int tier, int level, int score)
        : APIBase("apix/highscore_level_add", {.user = APIUser::Login}),
          _restId(restId),
          _tier(tier),
          _level(level),
          _score(score) {
        // Runs in the constructor's body because the form is filled from the members, which have
        // their values only once the initializer list is done.
        FillForm(*this);
    }
    int _restId, _tier, _level, _score;
    FIELDS(Named("rest_id", _restId), Named("tier", _tier), Named("level", _level), Named("score", _score));
};

// `scores` is the JSON array of `HighScoreObject` records.
struct APIHighScoreAddMulti : APIBase {
    explicit APIHighScoreAddMulti(std::string_view scores)
        : APIBase("apix/highscore_level_add_multi", {.user = APIUser::Login}), best_scores(scores) {
        FillForm(*this);
    }
    // An owned copy, so the text behind the `string_view` need not outlive the constructor.
    std::string best_scores;
    FIELDS(Named("scores", best_scores));
};

// A board of one level.
struct APIHighScoreOfLevel : APIBase {
    int _restId, _tier, _level;
    FIELDS(Named("rest_id", _restId), Named("tier", _tier), Named("level", _level));

protected:
    // Protected, so that a board is built through a derived type that supplies its path. The form
    // is filled here from this struct's own `FIELDS`; a field added in a derived type would not be
    // part of it.
    APIHighScoreOfLevel(std::string protocol, int restId, int tier, int level)
        : APIBase(std::move(protocol), {.user = APIUser::Login}), _restId(restId), _tier(tier), _level(level) {
        FillForm(*this);
    }
};

struct APIHighScoreGetTeam : APIHighScoreOfLevel {
    APIHighScoreGetTeam(int restId, int tier, int level)
        : APIHighScoreOfLevel("apix/highscore_level_get_team", restId, tier, level) {}
};

struct APIHighScoreGetFriend : APIHighScoreOfLevel {
    APIHighScoreGetFriend(int restId, int tier, int level)
        : APIHighScoreOfLevel("apix/highscore_level_get_friend", restId, tier, level) {}
};

struct APIHighScoreGetMe : APIHighScoreOfLevel {
    APIHighScoreGetMe(int restId, int tier, int level)
        : APIHighScoreOfLevel("apix/highscore_level_get_me", restId, tier, level) {}
};

// Its sender adds "rest_id", "level" and "tier", in that order.
struct APIHighScoreGlobal : APIBase {
    APIHighScoreGlobal() : APIBase("apix/highscore_level_get_global", {.user = APIUser::Login}) {}
    // Opens the base's method to the sender. The qualified name is needed, since a plain
    // `AddField` would call this one again without end.
    void AddField(std::string_view name, int64_t value) { APIBase::AddField(name, value); }
};

struct APIHighScoreGetTeamResult : APIResultBase {
    // Missing and empty differ: without a readable array there is no list, while an empty array
    // that is read gives a list of no rows.
    std::optional<MemberList> listMember;
    bool IsNullListMemberData() const { return !listMember; }

protected:
    void ReadFields(const Json& reply) override;
};

struct APIHighScoreGetFriendResult : APIResultBase {
    std::optional<MemberList> datas;
    bool IsNullListMemberData() const { return !datas; }

protected:
    void ReadFields(const Json& reply) override;
};

struct APIHighScoreGlobalResult : APIResultBase {
    // Filled apart from `globalRank`, so either can be there without the other; check both.
    std::shared_ptr<MemberData> myRank;
    std::optional<MemberList> globalRank;
    bool IsNullGlobalRank() const { return !globalRank; }
    bool IsNullMyRank() const { return !myRank; }

protected:
    void ReadFields(const Json& reply) override;
};

struct APIHighScoreGetMeResult : APIResultBase {
    int score = 0;
    RESULT_FIELDS(score);
};

struct APIHighScoreAddResult : APIResultBase {
    // These zeros also remain for fields the reading did not reach.
    int rest_id = 0, tier = 0, level = 0, score = 0;

protected:
    void ReadFields(const Json& reply) override;
};

struct APIHighScoreAddMultiResult : APIResultBase {
    std::vector<HighScoreObject> listUpdated;

protected:
    void ReadFields(const Json& reply) override;
};
