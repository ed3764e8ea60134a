/*
 * Stands in for an attribution service by reading the query of the launch link. Start reports that
 * query as conversion data on the first start of an install, and as an app-open on later starts
 * that have a link. The state file tells the two cases apart, while sent events go to a journal.
 */
#include "engine/io/settings.h"
#include "engine/net/http.h"
#include "engine/net/url.h"
#include "platform/attribution.h"
#include "platform/desktop/later.h"
#include "platform/desktop/storage.h"
#include "platform/device.h"

namespace platform {
namespace {

using namespace engine;

Json ParametersOf(std::string_view link) {
    // Most launches have no link, and reading one would load the network library before the first picture.
    if (link.empty()) return Json::MakeObject();
    // A link that does not parse becomes an empty Url, so it yields an empty object. The query
    // "a=1&b=2" yields {"a": "1", "b": "2"}.
    const HttpForm query = HttpForm::Decode(Url::Parse(link).value_or(Url()).query);
    Json data = Json::MakeObject();
    for (const auto& [name, value] : query.All()) data[name] = value;
    return data;
}

class DesktopAttribution final : public Attribution, public Object {
public:
    void Start(std::string_view, std::string_view) override {
        StateFile state("attribution.json");
        const std::string link = Device::Get().launchUrl;
        const std::string data = ParametersOf(link).Write();
        // Without a link the stored data is "{}", which is still not empty text, so a first start
        // without a link also counts as the install.
        if (state.Get("install").empty()) {
            state.Set("install", data);
            Later(this, [this, data] { onConversionData.Raise(data); });
        } else if (!link.empty()) {
            // The text is captured by copy because the callback may outlive this call's locals.
            Later(this, [this, data] { onAppOpenAttribution.Raise(data); });
        }
    }

    void GenerateInviteLink(std::string_view, const Parameters& parameters,
                            Callback<const std::string&> done) override {
        HttpForm query;
        for (const auto& [name, value] : parameters) query.Add(name, value);
        // The link is built here, while the parameters reference is still valid. The '?' is added
        // unconditionally, so the invite_link setting must not hold a query of its own.
        Later(this, [done, link = Settings::Get("invite_link") + '?' + query.Encode()] { done(link); });
    }

    void SendEvent(std::string_view name, const Parameters& parameters) override {
        Json values = Json::MakeObject();
        for (const auto& [key, value] : parameters) values[key] = value;
        journal_.Add({{"event", name}, {"parameters", values}});
    }

private:
    Journal journal_{"attribution.jsonl"};
};

}  // namespace

std::unique_ptr<Attribution> Attribution::MakeDesktop() {
    return std::make_unique<DesktopAttribution>();
}

}  // namespace platform
