/*
 * Stands in for the platform's services during tests: each class keeps what the game sends in
 * public fields, or answers from fields that the test fills. Nothing here reaches a network, so a
 * test sets the state first, lets the game run, then reads the fields. The adverts need one order
 * of calls: the game's Start hands over the listener, and only then can MakeReady report through
 * it.
 */
#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "platform/adverts.h"
#include "platform/analytics.h"
#include "platform/desktop/later.h"
#include "platform/dialogs.h"
#include "platform/remote_config.h"

// Keeps what the game reports:  auto& analytics = platform::Analytics::Replace<RecordedAnalytics>();
class RecordedAnalytics : public platform::Analytics {
public:
    // Parameters as text, by name.
    using Parameters = std::map<std::string, std::string>;
    // Parameters stay typed as they were sent; Last turns them into text when asked.
    struct Entry {
        std::string name;
        platform::AnalyticsParameters parameters;
    };

    // Only this answer follows the flag: events and properties are recorded even while it is
    // false.
    bool IsAvailable() const override { return available; }
    std::string InstanceId() override { return "test-instance"; }
    void SetUserId(std::string_view id) override { userId = id; }
    void SetUserProperty(std::string_view name, std::string_view value) override {
        // A second value under the same name replaces the first, whereas events keep every call in
        // order.
        properties[std::string(name)] = value;
    }
    void LogEvent(std::string_view name, const platform::AnalyticsParameters& parameters) override {
        events.push_back({std::string(name), parameters});
    }

    // Matches the whole name, so "level" does not count "level_start".
    int Count(std::string_view name) const { return static_cast<int>(std::ranges::count(events, name, &Entry::name)); }

    // Of the latest event of that name; empty when there was none.
    Parameters Last(std::string_view name) const {
        // Searched from the back, so the newest wins: after two events of one name with level 1
        // and then 2, the text is "2".
        const auto entry = std::find_if(events.rbegin(), events.rend(), [&](const Entry& e) { return e.name == name; });
        // An event sent without parameters gives an empty map too; Count tells the two cases
        // apart.
        if (entry == events.rend()) return {};
        Parameters texts;
        for (const platform::AnalyticsParameter& parameter : entry->parameters) {
            // The visitor formats whichever type the variant holds, so the number 3 reads "3".
            texts[parameter.name] =
                std::visit([](const auto& value) { return engine::Format("{}", value); }, parameter.value);
        }
        return texts;
    }

    bool available = true;
    std::string userId;
    std::map<std::string, std::string> properties;
    std::vector<Entry> events;
};

// Serves fixed values:  platform::RemoteConfig::Replace<FixedRemoteConfig>().values["key"] = "{}";
class FixedRemoteConfig : public platform::RemoteConfig {
public:
    void Fetch(engine::Callback<bool> done) override {
        // The answer goes through Later instead of being called here, and `done` is captured by
        // copy because the parameter is gone once Fetch returns.
        platform::Later(nullptr, [done] { done(true); });
    }
    void Activate() override {}
    // Looking up a key that was never set adds it to `values` with an empty text, and returns
    // that.
    std::string GetValue(std::string_view key) override { return values[std::string(key)]; }

    std::map<std::string, std::string> values;
};

// Answers every dialog from now on, as a player who types `text` and presses that button.
inline void AnswerDialogs(std::string text = "",
                          platform::DialogAnswer::Button button = platform::DialogAnswer::Button::Positive) {
    // Text and button are captured by copy, since the presenter outlives this call.
    platform::Dialogs::SetPresenter(
        [=](const platform::Dialog&, platform::Dialogs::Reply reply) { reply({button, text}); });
}

// An advert network that a test drives:  auto& ads = platform::Adverts::Replace<FakeAdverts>();  ads.MakeReady();
class FakeAdverts : public platform::Adverts {
public:
    using Kind = platform::AdKind;

    void Start(std::string_view key, std::string_view user, platform::AdListener given) override {
        appKey = key;
        userId = user;
        listener = std::move(given);
    }
    // Counts the request only; the advert becomes ready when the test calls MakeReady.
    void Load(Kind kind) override { ++loads[Index(kind)]; }
    bool IsReady(Kind kind) const override { return ready[Index(kind)]; }
    // A cap holds for a placement, whichever kind is asked about.
    bool IsCapped(Kind, std::string_view placement) const override { return capped.contains(std::string(placement)); }
    // Showing uses the advert up, so a second one needs MakeReady again. The listener is not told
    // anything here.
    void Show(Kind kind, std::string_view placement) override {
        shows.push_back(std::string(placement));
        ready[Index(kind)] = false;
    }
    void SetSegment(const platform::AdSegment& given) override { segment = given; }
    void SetPaused(bool) override {}
    bool IsOfferWallAvailable() const override { return wallAvailable; }
    void ShowOfferWall() override { ++wallShows; }
    void RequestOfferWallCredits() override {}

    // Loads an advert and reports it, as the network would.
    void MakeReady(Kind kind = Kind::Rewarded) {
        // Set before the listener is called, so a listener that asks IsReady at once gets true.
        ready[Index(kind)] = true;
        listener.onReady(kind);
    }
    // Must stay below the size of `ready` and `loads`: every kind but Rewarded shares slot 1.
    static size_t Index(Kind kind) { return kind == Kind::Rewarded ? 0 : 1; }

    std::string appKey, userId;
    platform::AdListener listener;
    std::array<bool, 2> ready{};
    std::array<int, 2> loads{};
    std::set<std::string> capped;
    std::vector<std::string> shows;
    platform::AdSegment segment;
    bool wallAvailable = false;
    int wallShows = 0;
};
