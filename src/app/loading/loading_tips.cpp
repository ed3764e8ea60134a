#include "app/loading/loading_tips.h"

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
    return tips[Random::Range(0, static_cast<int>(tips.size()))];
}

}  // namespace LoadingTips
