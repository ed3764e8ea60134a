#pragma once

#include "kitchen/level_data/gameplay_data_manager.h"

namespace Gameplay {

// The four ways to turn a menu into customers' orders. "OT3" is an order of three dishes. Bad data throws.
class OrderGenerator {
public:
    // The numbers of one-, two- and three-dish orders.
    using Counts = std::array<int, 3>;

    explicit OrderGenerator(const MenuDataStructure& menuStructure) : structure(menuStructure) {}

    // Orders from the whole menu that hold at least so many dishes.
    Orders GenerateOrders_Endless(int minDishes) const;
    // Fifty orders, mostly small, for a level that ends by the clock.
    Orders GenerateOrdersForLevelTime(const MenuDataRow& row) const;
    // Deals every dish of the row out to the customers.
    Orders GenerateFinalOrdersWithNumberOfOT3(const MenuDataRow& row, int numCus) const;
    // The row's own order types, cut or padded to `numCus` when that is above 0.
    Orders GenerateOrders_OldCases(const MenuDataRow& row, int numCus) const;

    // A negative `numberOfOT3` picks among all that fit. Each gives nothing when no counts do.
    static std::optional<Orders> GenerateNullOrdersWithNumberOfOT3(int totalFoods, int totalCus, int numberOfOT3);
    static std::optional<Counts> GetNumberOfBubbleByTypes(int totalFoods, int totalCus, int numberOfOT3);
    static std::optional<Counts> GetNumberOfBubbleByTypesWithCore(int totalFoods, int totalCus, int numberOfOT3);
    static void ValidateDB_OT3(int numFood, int numCus, int numOT3);

private:
    std::vector<std::string> DishesOfColumn(const MenuDataRow& row, int column) const;
    std::vector<std::string> GetListFoodsFromNumFoodsColumnOfMenuDB(const MenuDataRow& row) const;
    Orders OrdersByType(const MenuDataRow& row) const;
    std::string GetDefaultName(const std::string& id) const;

    const MenuDataStructure& structure;
};

}  // namespace Gameplay
