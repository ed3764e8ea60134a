#include "app/loading/loading_tips.h"

#include "events/weekly/api_event_manager.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "social/teams/social_manager.h"

namespace LoadingTips {
namespace {

// Tip 6 has a newer wording, which every list uses.
std::string Term(int number) {
    return number == 6 ? "LoadingTip/tip_6_InstantCook" : Format("LoadingTip/tip_{}", number);
}

std::vector<std::string> Terms(std::initializer_list<std::pair<int, int>> ranges) {
    std::vector<std::string> terms;
    for (const auto& [first, last] : ranges) {
        for (int number = first; number <= last; ++number) terms.push_back(Term(number));
    }
    return terms;
}

// Tips that speak of a feature, with whether the player can reach it now: a tip never points at what is not there.
bool CanReachWhatItSpeaksOf(const std::string& term) {
    static const std::map<std::string, bool (*)()> kFeatureOf{
        {Term(23), [] { return SocialManager::IsUnlockSocial(); }},
        {Term(42), [] { return SocialManager::IsUnlockSocial(); }},
        {Term(29), [] { return APIEventManager::GetTimeRemainingEvent() > 0; }},
        {Term(21), [] { return DailyQuestManager::IsUnLock(); }},
    };
    const auto feature = kFeatureOf.find(term);
    return feature == kFeatureOf.end() || feature->second();
}

}  // namespace

const std::vector<std::string>& Transition() {
    // Tips 32 to 35 are for the first level, which this screen never leads into.
    static const std::vector<std::string> tips = Terms({{1, 31}, {36, 43}});
    return tips;
}

const std::vector<std::string>& Returning() {
    static const std::vector<std::string> tips = Terms({{1, 43}});
    return tips;
}

const std::vector<std::string>& FirstTime() {
    static const std::vector<std::string> tips = Terms({{31, 35}});
    return tips;
}

const std::string& Pick(const std::vector<std::string>& tips) {
    std::vector<const std::string*> reachable;
    for (const std::string& tip : tips) {
        if (CanReachWhatItSpeaksOf(tip)) reachable.push_back(&tip);
    }
    if (reachable.empty()) return tips[Random::Range(0, static_cast<int>(tips.size()))];
    return *reachable[Random::Range(0, static_cast<int>(reachable.size()))];
}

}  // namespace LoadingTips
