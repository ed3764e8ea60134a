/*
 * Registers the reply types under their endpoint names during static initialization, and holds the
 * request constructors and reply readers that need more than a field list. Constructors set their
 * members first and fill the form from them last. Readers keep the defaults where a value is
 * absent, so a caller finds a null pointer, an unset list or a score of 0.
 */
#include "social/guild_quest/guild_quest_requests.h"

#include "data/rewards/claim_ids.h"
#include "engine/core/strings.h"
#include "engine/io/crypto.h"
#include "engine/io/settings.h"
#include "server/login/data_login_utils.h"

namespace {

const APIResultRegistration<APITeamQuestGetCurrentResult> kCurrent("apix/team_quest_get_current");
const APIResultRegistration<APITeamQuestGetEventInfoResult> kEventInfo("apix/team_quest_get_event_info");
const APIResultRegistration<APITeamQuestGetLeaderBoardResult> kBoard("apix/team_quest_get_leaderboard");
const APIResultRegistration<APITeamQuestGetLeaderBoardMemberResult> kMembers("apix/team_quest_get_leaderboard_member");
const APIResultRegistration<APITeamQuestMeResult> kMe("apix/team_quest_me");
const APIResultRegistration<APITeamQuestGetScoreMeResult> kScoreMe("apix/team_quest_get_score_me");
const APIResultRegistration<APITeamQuestGetRewardConfigResult> kRewards("apix/team_quest_get_reward_config");
const APIResultRegistration<APITeamQuestGetRewardEventsResult> kRewardEvents("apix/team_quest_get_reward_events");
const APIResultRegistration<APITeamQuestGetLeaderBoardTopTeamResult> kTop(
    "apix/team_quest_get_leaderboard_top_team_by_page");
const APIResultRegistration<APITeamQuestGetLeaderBoardTopTeamCountryResult> kTopCountry(
    "apix/team_quest_get_leaderboard_top_team_by_country_by_page");

template <class Record>
void ReadOne(const APIResultBase& result, std::shared_ptr<Record>& record) {
    // Empty data leaves the record null, which tells "no record" apart from a record whose fields
    // are all zero.
    if (!result.data.empty()) record = std::make_shared<Record>(ParseJson<Record>(result.data));
}

}  // namespace

APITeamQuestGetLeaderBoardTopTeamCountry::APITeamQuestGetLeaderBoardTopTeamCountry(int page_)
    : APIBase("apix/team_quest_get_leaderboard_top_team_by_country_by_page", {.user = APIUser::Login}),
      country(DataLoginUtils::PlayerCountry()),
      page(page_) {
    FillForm(*this);
}

APITeamQuestAddMulti::APITeamQuestAddMulti(int eventId, std::string_view jsonScore)
    : APIBase("apix/team_quest_add_multi_v2", {.user = APIUser::Login}),
      score(jsonScore),
      hash(Hash(jsonScore, Settings::Get("team_quest_salt"))),
      event_id(eventId) {
    FillForm(*this);
}

std::string APITeamQuestAddMulti::Hash(std::string_view jsonScore, std::string_view salt) {
    // One byte per character: anything outside ASCII counts as '?', as the server reads it.
    std::string bytes;
    const std::string text = std::string(jsonScore) + std::string(salt);
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            bytes += static_cast<char>(lead);
            ++i;
            continue;
        }
        bytes += '?';
        // The lead byte gives the length of its UTF-8 sequence: C3 A9 adds one '?' and moves on by
        // 2, E2 82 AC adds one and moves on by 3. A stray continuation byte counts as one
        // character, and a sequence cut short at the end of the joined text simply ends the loop.
        size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        i += length;
    }
    return Strings::ToHex(Crypto::Md5(bytes));
}

void APITeamQuestGetRewardEventsResult::AfterFields(const Json& reply) {
    grantedClaims = ClaimIds::GrantedByClaim(reply["claims"]);
}

void APITeamQuestGetEventInfoResult::ReadFields(const Json&) {
    ReadOne(*this, configs);
}

void APITeamQuestMeResult::ReadFields(const Json&) {
    ReadOne(*this, datas);
}

void APITeamQuestGetScoreMeResult::ReadFields(const Json&) {
    if (dataResponse && dataResponse->Has("score")) score = (*dataResponse)["score"].AsInt();
}

void APITeamQuestGetLeaderBoardTopTeamResult::ReadFields(const Json&) {
    if (!dataResponse) return;
    // The quest and the rows are read independently, so either may be present without the other.
    if (dataResponse->Has("event")) {
        eventConfig =
            std::make_shared<GuildQuestServerConfig>(FromJson<GuildQuestServerConfig>((*dataResponse)["event"]));
    }
    if (dataResponse->Has("leaderboard")) leaderBoards = FromJson<GuildQuestRows>((*dataResponse)["leaderboard"]);
}
