/*
 * Picks random indices, either from a plain count or by weight; the header's templates use the
 * first kind to fetch elements.
 */
#include "foundation/extensions/list_extensions.h"

#include "engine/io/random_sources.h"

namespace Qavi::Utilities {

namespace {

const Error kNoElement("An empty list has no element to pick");

}  // namespace

int RandomIndex(int count) {
    if (count > 0) return Random::Range(0, count);
    throw kNoElement;
}

int ClockSeededIndex(int count, std::string_view errorPrefix) {
    if (count > 0) return RandomSources::ClockSeeded().Range(0, count);
    Log::Info(Format("{}{}", errorPrefix, kNoElement.what()));
    throw kNoElement;
}

int ProbCalculate::Choose(const std::vector<float>& probs) {
    if (probs.empty()) return -1;
    float total = 0;
    for (const float weight : probs) total += weight;
    float point = total * Random::Value();
    for (int i = 0; i < Count(probs); ++i) {
        // With weights 1 and 3 and a point of 2, index 0 fails, the point drops to 1, and index 1
        // is chosen.
        if (point < probs[i]) return i;
        point -= probs[i];
    }
    // Reached when rounding leaves the point past the last weight.
    return Count(probs) - 1;
}

}  // namespace Qavi::Utilities
