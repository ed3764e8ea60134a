/*
 * Lets a player change name and picture in one request. The whole profile is checked before the
 * first write, so a refused name leaves account and avatar as they were.
 */
#include "devserver/routes/routes.h"
#include "engine/core/strings.h"

namespace devserver {
namespace {

using namespace engine;

constexpr int kShortestName = 3;
constexpr int kLongestName = 30;

// The same rules as the game's, checked again: the game's own check is no guard against another client.
std::string CheckedName(const Json& value) {
    if (!value.IsString()) throw Refusal("content_invalid_name");
    // The trimmed name is both measured and stored, so blanks around a name cannot make it long
    // enough: "  Al  " counts as two and is refused.
    const std::string name = Strings::Trim(value.AsString());
    const int length = Strings::Length(name);
    if (length < kShortestName) throw Refusal("content_invalid_name");
    if (length > kLongestName) throw Refusal("content_invalid_name");
    // Goes by code points, not bytes, so a letter of several bytes is judged as one character.
    for (const char32_t c : Strings::ToCodePoints(name)) {
        if (!Strings::IsLetter(c) && !Strings::IsDigit(c) && c != U' ') throw Refusal("no_special_chars");
    }
    return name;
}

}  // namespace

void AddProfileRoutes(Api& api) {
    Store& store = api.store;
    api.ForPlayer("/apix/user_change_profile", [&store](const Request& request, const Session& session) {
        Json profile;
        try {
            profile = ParseStrictJson(request.Field("new_profile"));
        } catch (const std::exception&) {
            throw Refusal("new_profile is not an object");
        }
        if (!profile.IsObject() || !profile["avatar_id"].IsNumber()) throw Refusal("new_profile is not an object");
        std::optional<Account> account = store.accounts.Find(session.accountId);
        if (!account) throw Refusal("no such account");
        account->fullName = CheckedName(profile["fullname"]);
        // A text replaces the picture's address and null clears it; a value of another type leaves
        // the old one.
        if (profile["avatar_url"].IsString()) account->avatarUrl = profile["avatar_url"].AsString();
        if (profile["avatar_url"].IsNull()) account->avatarUrl.clear();
        // Until this call the changes are only in the local copy of the account.
        store.accounts.Update(*account);
        store.teams.SetAvatar(session.accountId, profile["avatar_id"].AsInt());
        return Accepted();
    });
}

}  // namespace devserver
