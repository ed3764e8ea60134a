/*
 * Holds the configurations being edited and fills parts of them from outside: old seat offsets
 * from the shipped file, and order type ids from tab-separated clipboard text.
 */
#include "kitchen/config/config_packers.h"

#include "content/files/file_service.h"
#include "foundation/utilities/device.h"
#include "kitchen/common/zanfor_utilities.h"

namespace Gameplay {

COMPONENT_FIELDS(ConfigsPacker, colorPicker, configs);
COMPONENT_FIELDS(GameplayConfigPacker, config);

void ConfigsPacker::ExportJson() {
    const auto shipped = FileService::LoadJsonFileInBuild<Configs>(
        std::string(ZanforUtilities::WHOLE_CONFIGS_FILENAME) + ZanforUtilities::DATA_EXTENSION);
    if (shipped) configs._OverrideOrderFoodPanelOffset_X_OLD = shipped->_OverrideOrderFoodPanelOffset_X_OLD;
}

void GameplayConfigPacker::AutoFillIDlist() {
    const std::string sheet = Vostrel::Utilities::Clipboard();
    if (sheet.empty()) return Log::Error("clip board is emtpy");

    std::vector<Vostrel::StringArray>& orderTypes = config.menuDataStructure.idsList;
    orderTypes.clear();
    // The text "a", tab, "b", line break, "c" gives the order types {a, b} and {c}. Empty lines
    // are dropped, so "\r\n" adds no extra entry, and blank cells are skipped.
    for (const std::string& line : Strings::SplitAny(sheet, "\r\n", Strings::Empties::Drop)) {
        std::vector<std::string>& ids = orderTypes.emplace_back().items;
        for (const std::string& cell : Strings::Split(line, '\t')) {
            if (!Strings::IsBlank(cell)) ids.push_back(Strings::Trim(cell));
        }
    }
}

}  // namespace Gameplay
