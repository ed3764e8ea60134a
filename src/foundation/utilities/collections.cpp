#include "foundation/utilities/collections.h"

#include "foundation/utilities/console.h"

namespace Vostrel::Utilities {

bool IsValidPage(int count, int pageIndex, int maxElementPerPage) {
    if (pageIndex < 0 || maxElementPerPage < 1) {
        LogError("Params invalid!", Format("list of {}", count), pageIndex, maxElementPerPage);
        return false;
    }
    return std::int64_t{pageIndex} * maxElementPerPage < count;
}

float Average(const std::vector<int>& list) {
    if (list.empty()) throw Error("Average - List is null / empty!");
    float sum = 0;
    for (const int value : list) sum += value;
    return sum / list.size();
}

bool RandomBool() {
    return Random::Range(0, 2) == 1;
}

bool RandomBoolWithTruePercent(float truePercent) {
    return Random::Value() <= truePercent;
}

}  // namespace Vostrel::Utilities
