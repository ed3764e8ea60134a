/*
 * Counts the dishes of a menu row in two ways, from its food columns and from its order types, and
 * words the difference for a designer. A row holds bare numbers, so each method that needs names
 * takes the MenuDataStructure and matches it to the row by position. GetMeaningfulErrorMsg joins
 * the parts: it makes both sums, compares them id by id and adds a note on columns whose widths
 * differ.
 */
#include "kitchen/level_data/menu_data.h"

#include <numeric>

namespace Gameplay {
namespace {

int Sum(const std::vector<int>& counts) {
    return std::accumulate(counts.begin(), counts.end(), 0);
}

std::string DeveloperNote(const MenuDataStructure& structure, const MenuDataRow& row) {
    // Returning here also keeps the loop below in range, as it indexes both lists with one
    // counter.
    if (structure.items.size() != row.itemsDatas.size()) {
        return Format("Res wrong config. Res config has {0} items, but file DB has {1} items.", structure.items.size(),
                      row.itemsDatas.size());
    }
    std::string note;
    for (int i = 0; i < Count(structure.items); ++i) {
        const int names = Count(structure.items[i].serveNames);
        const int counts = Count(row.itemsDatas[i].items);
        if (names == counts) continue;
        note += structure.items[i].id +
                Format(" is wrong config. Res config (NumFood) has {0} columns, but file DB has {1} columns.\n", names,
                       counts);
    }
    return note.empty() ? "None" : note;
}

}  // namespace

std::string MenuDataStructure::GetSubFoodName(const std::string& id) const {
    std::vector<std::string> labels;
    int number = 0;
    for (const MenuDataItem& column : items) {
        for (int i = 0; i < Count(column.serveNames); ++i) {
            // The number also grows for columns that do not match, so a label shows the variant's
            // place in the whole menu.
            ++number;
            if (column.id == id) labels.push_back(Format("F{}", number));
        }
    }
    return Strings::Join(labels, ", ");
}

std::vector<std::string> MenuDataStructure::AllServeNames() const {
    std::vector<std::string> names;
    for (const MenuDataItem& column : items)
        names.insert(names.end(), column.serveNames.begin(), column.serveNames.end());
    return names;
}

int MenuDataRow::TotalCusByOrdersColumn() const {
    return Sum(idsListDatas);
}

std::optional<MenuDataRow::Totals> MenuDataRow::SumFoodByType_FoodColumns(const MenuDataStructure& structure,
                                                                          std::string& error) const {
    // Only a surplus of columns is refused with a text; a row with fewer columns than the layout
    // is summed as it is.
    if (itemsDatas.size() > structure.items.size()) {
        error = Format(
            "DB doesn't match with Res Config.\n\nDev note: (DataFile.json) itemsDatas.Length > structure.items.Length "
            "(Res config), {}, {}",
            itemsDatas.size(), structure.items.size());
        return std::nullopt;
    }
    Totals totals;
    for (int i = 0; i < Count(itemsDatas); ++i) {
        // A column without counts gives no totals and leaves `error` untouched.
        if (itemsDatas[i].items.empty()) return std::nullopt;
        totals[structure.items[i].id] += Sum(itemsDatas[i].items);
    }
    return totals;
}

std::optional<MenuDataRow::Totals> MenuDataRow::SumFoodByType_OrderColumns(const MenuDataStructure& structure) const {
    if (idsListDatas.size() > structure.idsList.size()) return std::nullopt;
    Totals totals;
    for (int i = 0; i < Count(idsListDatas); ++i) {
        // The type's customer count goes to each dish it lists: 3 customers for a type of A and B
        // add 3 to A and 3 to B.
        for (const std::string& id : structure.idsList[i].items) totals[id] += idsListDatas[i];
    }
    return totals;
}

std::string MenuDataRow::GetMeaningfulErrorMsg(const MenuDataStructure& structure) const {
    std::string error;
    const std::optional<Totals> foods = SumFoodByType_FoodColumns(structure, error);
    const std::optional<Totals> ordered = SumFoodByType_OrderColumns(structure);
    // The text may be empty here: just a surplus of food columns fills it, not an empty column or
    // a surplus of order types.
    if (!foods || !ordered) return error;

    std::vector<std::string> lines;
    // Ids are taken from the row's food columns, so an id that appears in the orders alone is not
    // compared.
    for (const auto& [id, total] : *foods) {
        if (total == ordered->GetOr(id)) continue;
        lines.push_back(
            Format("- The total number of {0} doesn't match. The sum of {1} is {2} but total {3} in NumOrder is {4}.",
                   id, structure.GetSubFoodName(id), total, id, ordered->GetOr(id)));
    }
    if (lines.empty()) return {};
    return Strings::Join(lines, "\n") + "\n\nDev note: \n" + DeveloperNote(structure, *this);
}

std::string MenuDataRow::ToString(const MenuDataStructure& structure) const {
    std::string text = "(NumFood) => ";
    // Stops at the shorter list, so a row that does not fit its layout can still be printed.
    for (int i = 0; i < std::min(Count(itemsDatas), Count(structure.items)); ++i) {
        text += Format("({}) {} | ", structure.items[i].id, Strings::Join(itemsDatas[i].items, ", "));
    }
    text += " (Order) Bubbles => ";
    std::string_view gap;
    for (int i = 0; i < std::min(Count(idsListDatas), Count(structure.idsList)); ++i) {
        if (idsListDatas[i] <= 0) continue;
        text += Format("{0} {1} ({2})", gap, idsListDatas[i], structure.idsList[i].ToString());
        gap = ",";
    }
    return text + Format(" => Total cus (Menu): {}", TotalCusByOrdersColumn());
}

}  // namespace Gameplay
