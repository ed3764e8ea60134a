/*
 * Decides at construction whether a rule is being traced, then logs why it was refused or that it
 * succeeded.
 */
#include "kitchen/item/rule_trace.h"

#include "foundation/diagnostics/developer_seam.h"
#include "kitchen/item/hierachy_item_part.h"

namespace Gameplay {

// Keeps the part by reference and the component name as a bare pointer, so both must outlive the
// trace.
RuleTrace::RuleTrace(const char* component, DeveloperSeam::TracedRule traced, const std::string& itemName,
                     int ruleIndex, const HierachyItemPart& part)
    : component_(component), part_(part), on_(DeveloperSeam::TracesRule(traced, itemName, ruleIndex)) {}

bool RuleTrace::Refuse(const std::string& reason, const LogItem& configured, const LogItem& current) const {
    // Leaves before the message is put together, as an untraced rule logs nothing.
    if (!on_) return false;
    std::vector<std::string> lines = {
        Format("{} không chạy ở {} (index {}) vì: {}", component_, part_.Name(), part_.SiblingIndex, reason),
        configured.text, current.text};
    std::erase(lines, "");
    Log::Error(Strings::Join(lines, "\n"));
    return false;
}

void RuleTrace::Succeed() const {
    if (on_) Log::Error(Format("{} THÀNH CÔNG! (ở {}, index {})", component_, part_.Name(), part_.SiblingIndex));
}

}  // namespace Gameplay
