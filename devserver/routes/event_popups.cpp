#include <cmath>
#include <functional>
#include <memory>

#include "devserver/bots/scheduler.h"
#include "devserver/routes/routes.h"
#include "devserver/store/popup_claims.h"
#include "devserver/store/popup_offers.h"
#include "engine/core/date_time.h"
#include "engine/core/strings.h"
#include "engine/io/crypto.h"
#include "engine/io/files.h"

namespace devserver {
namespace {

using namespace engine;

constexpr std::string_view kFileHost = "/files/";
// A callback's data is a small JSON text; anything larger is refused.
constexpr size_t kMaxCallbackBytes = 4096;
constexpr const char* kListFile = "event_popups.json";

std::int64_t Now() {
    return static_cast<std::int64_t>(std::floor(Scheduler::Now()));
}

std::string TimeText(std::int64_t unixSeconds) {
    return DateTime::FromUnixSeconds(unixSeconds).ToString("yyyy/MM/dd HH:mm:ss");
}

// The list that the data folder holds; none without one. Its times are seconds from the server's clock, its files are
// named under the file host, and each record goes out with its file's digest.
Json LoadList(const Options& options) {
    const std::string file = Files::Join(options.dataFolder, kListFile);
    return Files::Exists(file) ? ParseStrictJson(Files::Read(file)) : Json::MakeObject();
}

// The served file's digest, from where the file host would take it.
std::string Digest(const Options& options, const std::string& name) {
    if (!Files::IsSafeRelativePath(name)) throw Refusal("a popup names a file outside the file host");
    for (const std::string& folder : {Files::Join(options.dataFolder, "remote"), options.remoteFolder}) {
        const std::string path = Files::Join(folder, name);
        if (Files::Exists(path)) return Strings::ToHex(Crypto::Sha256(Files::Read(path)));
    }
    return {};
}

// Turns one configured popup into the record that the game reads: its files as addresses with digests, its times
// absolute (a countdown ends where the player's first offer of it ends), and its condition and window settings as
// JSON texts.
Json PopupRecord(const Options& options, const Json& entry, const std::function<std::int64_t(std::int64_t)>& endOf) {
    Json popup = Json::MakeObject();
    Json condition = entry["condition"].IsObject() ? entry["condition"] : Json::MakeObject();
    for (const auto& [key, value] : entry.Members()) {
        if (key == "condition" || key == "data" || key == "asset_file" || key == "img_file") continue;
        popup[key] = value;
    }
    if (entry["asset_file"].IsString()) {
        const std::string name = entry["asset_file"].AsString();
        popup["asset_url"] = std::string(kFileHost) + name;
        if (!popup.Has("asset_sha256")) popup["asset_sha256"] = Digest(options, name);
    }
    if (entry["img_file"].IsString()) {
        const std::string name = entry["img_file"].AsString();
        popup["img_url"] = std::string(kFileHost) + name;
        if (!popup.Has("img_sha256")) popup["img_sha256"] = Digest(options, name);
    }
    if (condition["video_file"].IsString()) {
        const std::string name = condition["video_file"].AsString();
        condition.Remove("video_file");
        condition["video_url"] = std::string(kFileHost) + name;
        if (!condition.Has("video_sha256")) condition["video_sha256"] = Digest(options, name);
    }
    if (condition["button_bundle_file"].IsString()) {
        const std::string name = condition["button_bundle_file"].AsString();
        condition.Remove("button_bundle_file");
        condition["button_bundle_url"] = std::string(kFileHost) + name;
        if (!condition.Has("button_bundle_sha256")) condition["button_bundle_sha256"] = Digest(options, name);
    }
    if (condition["count_down_in"].IsNumber()) {
        condition["count_down_to"] = TimeText(endOf(Now() + condition["count_down_in"].AsLong()));
        condition.Remove("count_down_in");
    }
    popup["show_condition"] = condition.Write();
    popup["data"] = entry["data"].IsObject() ? entry["data"].Write() : std::string();
    return popup;
}

// What the popup itself shows as its reward: the "reward" entry of its buttons' data, a JSON list in a text. A bundle
// popup's buttons live in its bundle, so for it the claim's own list stands.
Json PopupReward(const Json& config, int eventId, const Json& claim) {
    for (const Json& entry : config["popups"].Items()) {
        if (!entry["id"].IsNumber() || entry["id"].AsInt() != eventId) continue;
        for (const Json& pair : entry["data"]["keyValueCfg"].Items()) {
            if (!pair["key"].IsString() || pair["key"].AsString() != "reward" || !pair["value"].IsString()) continue;
            const Json reward = ParseStrictJson(pair["value"].AsString());
            if (!reward.IsArray()) throw Refusal("the popup's reward is not a list");
            return reward;
        }
    }
    return claim["reward"].IsArray() ? claim["reward"] : Json::MakeArray();
}

}  // namespace

void AddEventPopupRoutes(Api& api, const Options& options) {
    const auto claims = std::make_shared<PopupClaims>(api.store.database);
    const auto offers = std::make_shared<PopupOffers>(api.store.database);
    api.ForPlayer("/apix/event_popup_get", [options, offers](const Request&, const Session& session) {
        Json list = Json::MakeArray();
        const Json config = LoadList(options);
        for (const Json& entry : config["popups"].Items()) {
            const auto endOf = [&](std::int64_t endIfFirst) {
                if (!entry["id"].IsNumber()) return endIfFirst;
                return offers->End(session.accountId, entry["id"].AsInt(), endIfFirst);
            };
            list.Append(PopupRecord(options, entry, endOf));
        }
        return Accepted(std::move(list));
    });
    // A claim's code names its popup here; what it grants, once per account and popup, is what the popup shows, and
    // the store books that same list.
    api.ForPlayer("/apix/event_popup_claim", [options, claims](const Request& request, const Session& session) {
        const int eventId = IntField(request, "event_id");
        const std::string code = request.HasField("reward_code") ? request.Field("reward_code") : "";
        const Json config = LoadList(options);
        const Json& claim = config["claims"][code];
        if (code.empty() || !claim.IsObject() || !claim["event_id"].IsNumber() ||
            claim["event_id"].AsInt() != eventId) {
            throw Refusal("EventPopup/claim_unknown");
        }
        Json reward = PopupReward(config, eventId, claim);
        if (!claims->Claim(session.accountId, eventId, reward.Write(), ClaimIdField(request))) {
            throw ClaimedAlready("EventPopup/claim_taken", claims->GrantedClaim(session.accountId, eventId));
        }
        return Accepted(std::move(reward));
    });
    api.ForPlayer("/apix/event_popup_callback", [](const Request& request, const Session& session) {
        const int eventId = IntField(request, "event_id");
        const std::string data = request.HasField("callback_data") ? request.Field("callback_data") : "";
        if (data.size() > kMaxCallbackBytes) throw Refusal("callback_data is too long");
        ParseStrictJson(data.empty() ? "{}" : data);
        Log::Info(Format("Popup {0} callback from {1}: {2}", eventId, session.accountId, data));
        return Accepted();
    });
}

}  // namespace devserver
