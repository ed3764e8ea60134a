/*
 * Runs the content checks in turn over the same loaded content and gathers their findings in one
 * list, beginning with old-economy files that have no counterpart.
 */
#include "packer/checks/content_checks.h"

#include "packer/checks/kitchen_checks.h"
#include "packer/checks/restaurant_checks.h"

namespace packer {
namespace {

// The file service asks for "old_x" only by the id "x".
void CheckOldEconomyFiles(const Content& content, Problems& problems) {
    constexpr std::string_view kPrefix = "old_";
    for (const DataFile& file : content.dataFiles) {
        const std::string name = file.name;
        // The counterpart is looked up with the same restaurant number: "old_Items.json" of
        // restaurant 3 asks for "Items.json" with restaurant 3.
        if (name.starts_with(kPrefix) && !content.FindData(name.substr(kPrefix.size()), file.restaurant)) {
            problems.Add(file.source.ErrorAt(1, "is the old-economy variant of a file that does not exist"));
        }
    }
}

}  // namespace

void CheckContent(const Content& content, Problems& problems) {
    CheckOldEconomyFiles(content, problems);
    CheckRestaurants(content, problems);
    CheckMapTable(content, problems);
    CheckSpecialEvent(content, problems);
    CheckKitchens(content, problems);
}

}  // namespace packer
