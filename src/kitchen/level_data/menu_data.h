#pragma once

#include "engine/engine.h"
#include "foundation/values/value_records.h"

namespace Gameplay {

// A food column: one kind of dish, and its variants.
struct MenuDataItem {
    std::string id;
    std::vector<std::string> serveNames;
    FIELDS(id, serveNames);
};

// The layout that all of a restaurant's menu rows are read against.
struct MenuDataStructure {
    std::vector<MenuDataItem> items;
    // The order types. Each holds one dish of every column that it lists.
    std::vector<Vostrel::StringArray> idsList;
    FIELDS(items, idsList);

    // The designers' labels of a column's variants, numbered across all columns: "F4, F5".
    std::string GetSubFoodName(const std::string& id) const;
    // Every dish of every column, in order.
    std::vector<std::string> AllServeNames() const;
};

// The dishes and orders of one tier of a level.
struct MenuDataRow {
    using Totals = OrderedMap<std::string, int>;
    static constexpr int kRandomOT3 = -1;
    static constexpr int kByOrderTypes = -2;

    // For each food column, how many of each variant the level serves.
    std::vector<Vostrel::IntArray> itemsDatas;
    // For each order type, how many customers order it.
    std::vector<int> idsListDatas;
    // The number of three-dish orders, or one of the constants above.
    int numOT3 = kByOrderTypes;
    FIELDS(itemsDatas, idsListDatas, numOT3);

    int TotalCusByOrdersColumn() const;
    // Dishes by column id, as the food columns and as the orders count them. Nothing when the row does not fit.
    std::optional<Totals> SumFoodByType_FoodColumns(const MenuDataStructure& structure, std::string& error) const;
    std::optional<Totals> SumFoodByType_OrderColumns(const MenuDataStructure& structure) const;
    // Tells a designer where the two counts disagree; empty when they do not.
    std::string GetMeaningfulErrorMsg(const MenuDataStructure& structure) const;
    std::string ToString(const MenuDataStructure& structure) const;
};

}  // namespace Gameplay
