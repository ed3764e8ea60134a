/*
 * Registers the player routes for invitations, referral codes and trophies, and a development
 * route that adds trophies. An invitation and a referral are two separate relations in the friends
 * store, set by SetInviter and SetReferrer, though both find the other account through
 * AccountOfCode. The acting player comes from the session, while the form names the other party.
 * The handlers keep a reference to the Api's store, so the Api must outlive the routes.
 */
#include "devserver/routes/routes.h"
#include "devserver/routes/team_records.h"
#include "engine/core/strings.h"

namespace devserver {
namespace {

using namespace engine;

constexpr size_t kLinkCharacters = 300;
// What a referral code gives the player who types it.
const Json kReferralReward = Json::MakeArray(
    {Json{{"type", 1}, {"quantity", 20}, {"icon", ""}, {"weight", 0}, {"resId", 0}, {"key", 0}, {"star", 0}}});

// A code as the login hands it out: eight hexadecimal digits. Anything else is refused, not guessed at.
std::optional<Account> AccountOfCode(Store& store, const std::string& typed) {
    // Typed codes may differ in case and outer spaces: " 00AB12CD " is looked up as 00ab12cd.
    const std::string code = Strings::ToLower(Strings::Trim(typed));
    if (code.size() != 8 || code.find_first_not_of("0123456789abcdef") != std::string::npos) return std::nullopt;
    return store.accounts.FindByReferralCode(code);
}

// Reads a form field that holds a JSON list of ids. An empty field counts as an empty list, while
// a list of more than 500 entries is refused whole, which bounds the work of one claim.
std::vector<std::int64_t> IdsOf(const std::string& text, const std::string& field) {
    const Json list = ParseStrictJson(text.empty() ? "[]" : text);
    if (!list.IsArray() || list.Size() > 500) throw Refusal(field + " is not a list of ids");
    std::vector<std::int64_t> ids;
    for (const Json& id : list.Items()) ids.push_back(ParseInt(id.AsString(), field));
    return ids;
}

Json IdArray(const std::vector<std::int64_t>& ids) {
    Json array = Json::MakeArray();
    for (const std::int64_t id : ids) array.Append(id);
    return array;
}

}  // namespace

void AddFriendRoutes(Api& api) {
    Store& store = api.store;

    api.ForPlayer("/apix/invite_save_my_link", [&store](const Request& request, const Session& session) {
        const std::optional<Account> me = store.accounts.Find(session.accountId);
        // This compares with the stored code exactly, without the trimming and lower-casing that
        // AccountOfCode does for typed codes.
        if (!me || request.Field("ref_code") != me->referralCode) throw Refusal("not your referral code");
        store.friends.SaveLink(session.accountId, CleanText(request.Field("short_link"), kLinkCharacters));
        return Accepted();
    });
    api.ForPlayer("/apix/invite_set_invite_me", [&store](const Request& request, const Session& session) {
        const std::optional<Account> inviter = AccountOfCode(store, request.Field("ref_code"));
        if (!inviter) throw Refusal("unknown referral code");
        if (inviter->id == session.accountId) throw Refusal("that is your own code");
        // A false result is refused whichever inviter was named, unlike in user_ref_claim below,
        // where naming the same account again is accepted.
        if (!store.friends.SetInviter(session.accountId, inviter->id)) throw Refusal("you were invited before");
        return Accepted();
    });
    api.ForPlayer("/apix/invite_get_invite_me", [&store](const Request& request, const Session& session) {
        const std::optional<Account> inviter = AccountOfCode(store, request.Field("ref_code"));
        // This is a lookup, so an unknown code or the player's own is answered with an acceptance
        // that carries no member, not with a refusal.
        if (!inviter || inviter->id == session.accountId) return Accepted();
        return Accepted(MemberJson(store, inviter->id));
    });
    api.ForPlayer("/apix/invite_get_my_invited", [&store](const Request&, const Session& session) {
        return Accepted(IdArray(store.friends.UnclaimedInvitees(session.accountId)));
    });
    api.ForPlayer("/apix/invite_claim_reward", [&store](const Request& request, const Session& session) {
        const std::vector<std::int64_t> asked = IdsOf(request.Field("list_invited"), "list_invited");
        // The reply lists the ids that ClaimInvitees returns, not the ones asked for, so the
        // caller must go by the answer.
        return Accepted(IdArray(store.friends.ClaimInvitees(session.accountId, asked)));
    });

    api.ForPlayer("/apix/user_ref_get", [&store](const Request&, const Session& session) {
        // Here user_ref_id is the referrer's account id, whereas user_ref_claim reads a referral
        // code from a field of the same name.
        return Accepted({{"user_ref_id", store.friends.ReferrerOf(session.accountId)}});
    });
    api.ForPlayer("/apix/user_ref_claim", [&store](const Request& request, const Session& session) {
        // The code is resolved and the player's own ruled out before SetReferrer runs, so neither
        // refusal leaves a referrer recorded.
        const std::optional<Account> referrer = AccountOfCode(store, request.Field("user_ref_id"));
        if (!referrer) throw Refusal("UISetting/referal_code_unknown");
        if (referrer->id == session.accountId) throw Refusal("UISetting/referal_code_own");
        // The same code asked again by its account pays the same reward again, for a phone that lost the first
        // answer; the phone asks again only for a claim that it noted and did not pay.
        if (!store.friends.SetReferrer(session.accountId, referrer->id) &&
            store.friends.ReferrerOf(session.accountId) != referrer->id) {
            // With account 9 recorded as the referrer, the code of 9 gets past this check again,
            // and the code of 12 ends here.
            throw Refusal("UISetting/referal_code_used");
        }
        return Accepted(kReferralReward);
    });

    api.ForPlayer("/apix/user_trophy_get", [&store](const Request&, const Session& session) {
        Json list = Json::MakeArray();
        for (const auto& [restaurant, trophies] : store.friends.TrophiesOf(session.accountId)) {
            Json entry = {{"rest_id", restaurant}};
            // Each trophy number becomes a key of its own: restaurant 3 with two of trophy 1 and
            // one of trophy 4 gives rest_id 3, t1 2 and t4 1. A trophy missing from the map gets
            // no key.
            for (const auto& [trophy, count] : trophies) entry["t" + std::to_string(trophy)] = count;
            list.Append(std::move(entry));
        }
        return Accepted(std::move(list));
    });

    // For tests and a person trying the server: a trophy won, and two players made friends.
    api.router().Post("/dev/trophy", [&store](const Request& request) {
        // This route is on the plain router and has no session, so the account comes from the
        // user_id field, and the handler opens the transaction and writes out the reply itself.
        Json reply;
        store.database.Transaction([&] {
            store.friends.AddTrophy(
                ParseInt(request.Field("user_id"), "user_id"), ParseInt(request.Field("rest_id"), "rest_id"),
                ParseInt(request.Field("trophy"), "trophy"), ParseInt(request.Field("count"), "count"));
            reply = Accepted();
        });
        return Response::Json(reply.Write());
    });
}

}  // namespace devserver
