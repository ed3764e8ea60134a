/*
 * Replacements for the platform's analytics, remote configuration and dialogs, which let a test
 * read what the game reported and decide what it is told. The two classes are installed through
 * their base's Replace and keep their state in public fields; AnswerDialogs installs a presenter
 * that replies at once.
 */
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "platform/analytics.h"
#include "platform/desktop/later.h"
#include "platform/dialogs.h"
#include "platform/remote_config.h"

// Keeps what the game reports:  auto& analytics = platform::Analytics::Replace<RecordedAnalytics>();
class RecordedAnalytics : public platform::Analytics {
public:
    // Parameters as text, by name.
    using Parameters = std::map<std::string, std::string>;
    struct Entry {
        std::string name;
        platform::AnalyticsParameters parameters;
    };

    bool IsAvailable() const override { return available; }
    std::string InstanceId() override { return "test-instance"; }
    void SetUserId(std::string_view id) override { userId = id; }
    // A property set twice keeps its latest value, while events pile up in order.
    void SetUserProperty(std::string_view name, std::string_view value) override {
        properties[std::string(name)] = value;
    }
    void LogEvent(std::string_view name, const platform::AnalyticsParameters& parameters) override {
        events.push_back({std::string(name), parameters});
    }

    int Count(std::string_view name) const { return static_cast<int>(std::ranges::count(events, name, &Entry::name)); }

    // Of the latest event of that name; empty when there was none.
    Parameters Last(std::string_view name) const {
        // Searched from the back, so the first match is the latest event.
        const auto entry = std::find_if(events.rbegin(), events.rend(), [&](const Entry& e) { return e.name == name; });
        if (entry == events.rend()) return {};
        Parameters texts;
        for (const platform::AnalyticsParameter& parameter : entry->parameters) {
            // A parameter holds one of several types; visiting formats whichever it is, so the
            // number 3 is compared as "3".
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
        // The answer goes through Later instead of being called here, and done is copied because
        // the lambda outlives this call. Fetching succeeds whatever the values are.
        platform::Later(nullptr, [done] { done(true); });
    }
    void Activate() override {}
    // An unknown key gives an empty string, and the lookup also adds it to values.
    std::string GetValue(std::string_view key) override { return values[std::string(key)]; }

    std::map<std::string, std::string> values;
};

// Answers every dialog from now on, as a player who types `text` and presses that button.
inline void AnswerDialogs(std::string text = "",
                          platform::DialogAnswer::Button button = platform::DialogAnswer::Button::Positive) {
    // Text and button are captured by copy, since the presenter stays in use after this function
    // returns.
    platform::Dialogs::SetPresenter(
        [=](const platform::Dialog&, platform::Dialogs::Reply reply) { reply({button, text}); });
}
