#include "data/rewards/claim_ids.h"

#include <random>

namespace ClaimIds {

namespace {
constexpr const char* kKey = "claim_ids";
}

std::string New() {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::random_device entropy;
    std::string id;
    for (int i = 0; i < 4; ++i) {
        const std::uint32_t word = entropy();
        for (int shift = 0; shift < 32; shift += 4) id += kDigits[(word >> shift) & 0xF];
    }
    return id;
}

std::vector<std::string> Of(const Json& note) {
    std::vector<std::string> ids;
    if (!note.IsObject() || !note[kKey].IsArray()) return ids;
    for (const Json& id : note[kKey].Items()) {
        if (id.IsString() && !id.AsString().empty()) ids.push_back(id.AsString());
    }
    return ids;
}

void Keep(Json& note, const Json& earlier, const std::string& id) {
    Json list = Json::MakeArray();
    for (const std::string& kept : Of(earlier)) list.Append(kept);
    list.Append(id);
    note[kKey] = std::move(list);
}

std::string Latest(const Json& note) {
    const std::vector<std::string> ids = Of(note);
    return ids.empty() ? std::string() : ids.back();
}

Grant Judge(const Json& note, const std::string& granted) {
    if (granted.empty()) return Grant::Unnamed;
    return Contains(Of(note), granted) ? Grant::Ours : Grant::Another;
}

bool OwnGrant(const Json& note, const std::string& granted, bool resent, const Action& drop) {
    switch (Judge(note, granted)) {
        case Grant::Ours:
            return true;
        case Grant::Another:
            drop();
            return false;
        case Grant::Unnamed:
            if (!resent) drop();
            return false;
    }
    return false;
}

std::string Granted(const std::optional<Json>& data) {
    if (!data) return {};
    const Json& id = (*data)["claim_id"];
    return id.IsString() ? id.AsString() : std::string();
}

std::map<int, std::string> GrantedByClaim(const Json& claims) {
    std::map<int, std::string> granted;
    if (!claims.IsObject()) return granted;
    for (const auto& [name, id] : claims.Members()) {
        const std::optional<int64_t> claimed = Strings::TryParseLong(name);
        if (claimed && id.IsString()) granted[static_cast<int>(*claimed)] = id.AsString();
    }
    return granted;
}

std::string GrantOf(const std::map<int, std::string>& granted, int id) {
    const auto found = granted.find(id);
    return found == granted.end() ? std::string() : found->second;
}

}  // namespace ClaimIds
