#include "foundation/extensions/list_extensions.h"

namespace Qavi::Utilities {

int RandomIndex(int count, std::string_view errorPrefix) {
    if (count > 0) return Random::Range(0, count);
    const Error error("An empty list has no element to pick");
    if (!errorPrefix.empty()) Log::Info(Format("{}{}", errorPrefix, error.what()));
    throw error;
}

int ProbCalculate::Choose(const std::vector<float>& probs) {
    if (probs.empty()) return -1;
    float total = 0;
    for (const float weight : probs) total += weight;
    float point = total * Random::Value();
    for (int i = 0; i < Count(probs); ++i) {
        if (point < probs[i]) return i;
        point -= probs[i];
    }
    return Count(probs) - 1;
}

}  // namespace Qavi::Utilities
