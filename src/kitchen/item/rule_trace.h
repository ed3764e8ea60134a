#pragma once

#include "foundation/diagnostics/developer_seam.h"
#include "foundation/diagnostics/log_item.h"

namespace Gameplay {

class HierachyItemPart;

// Tells a designer why one rule of one item did not apply. It is silent unless the developer settings name that rule.
class RuleTrace {
public:
    // `traced` is the kind of rule; the developer settings name the item and the rule.
    RuleTrace(const char* component, DeveloperSeam::TracedRule traced, const std::string& itemName, int ruleIndex,
              const HierachyItemPart& part);

    // Always false, so that a failed check can return it. Empty lines are left out.
    bool Refuse(const std::string& reason, const LogItem& configured, const LogItem& current = "") const;
    void Succeed() const;

private:
    const char* component_;
    const HierachyItemPart& part_;
    bool on_;
};

}  // namespace Gameplay
