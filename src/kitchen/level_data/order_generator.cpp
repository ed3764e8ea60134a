/*
 * Turns a menu row, or the whole menu, into lists of dish names, one list for each customer. The
 * endless and timed routes deal from a Pack that reshuffles when it runs out, so a short menu can
 * fill many orders; the other two hand out the row's counted dishes one by one. Rows are read
 * through DishesOfColumn, which checks them against the layout, and data that cannot work ends in
 * LevelDataError::Raise. The generator keeps a reference to the menu structure, which must outlive
 * it.
 */
#include "kitchen/level_data/order_generator.h"

#include "foundation/diagnostics/developer_seam.h"
#include "foundation/extensions/transform_extension.h"
#include "foundation/utilities/collections.h"
#include "kitchen/level_data/level_data_error.h"

namespace Gameplay {
namespace {

using Vostrel::Utilities::ShuffleList;

constexpr int kLargestOrder = 3;
constexpr int kTimedOrders = 50;
constexpr int kRandomOT3Limit = 20;
// A timed level has one three-dish order in each run of this many, and never last in its run.
constexpr int kOT3Spacing = 4;

[[noreturn]] void RefuseMenuRow() {
    LevelDataError::Raise("DB for this level is configed incorrectly.");
}

using Shuffler = void (*)(std::vector<std::string>&);

// Deals dishes like cards, so that each comes up as often as it is in the pack.
class Pack {
public:
    // `next` starts at the end, so the first Fill shuffles before it deals.
    Pack(std::vector<std::string> all, Shuffler shuffle)
        : dishes(std::move(all)), shuffle(shuffle), next(Count(dishes)) {
        // With no dishes Fill would read past the end of the list.
        if (dishes.empty()) RefuseMenuRow();
    }

    // Tops an order up to `size` and keeps the dishes it already has; an order that is large
    // enough is left alone.
    void Fill(Order& order, int size) {
        while (Count(order) < size) {
            if (next == Count(dishes)) {
                shuffle(dishes);
                next = 0;
            }
            order.push_back(dishes[next++]);
        }
    }

private:
    std::vector<std::string> dishes;
    Shuffler shuffle;
    int next;
};

// Null when the counts fit.
const char* ProblemWithCounts(int food, int cus, int ot3) {
    // kByOrderTypes and anything lower pass unchecked, as they state no number of three-dish
    // orders.
    if (ot3 < MenuDataRow::kRandomOT3) return nullptr;
    if (food < cus) return "NumDish < NumCus (Too many cus. Missing Food)";
    if (ot3 == 0 && 2 * cus < food) return "OT2 is failed. OT2 is lesser than 0";
    if (ot3 == MenuDataRow::kRandomOT3) {
        return food <= 3 * cus ? nullptr : "numFood > 3*numCus (Too many foods. Missing cus.)";
    }
    if (3 * ot3 > food) return "numFood < 3*numOT3 (Missing food for OT3)";
    if (cus < ot3) return "numCus < numOT3 (Missing cus for OT3)";
    if ((food - cus) / 2 < ot3) return "OT1 is failed → OT1 is lesser than 0";
    if (food - 3 * ot3 < cus - ot3) return "Too many cus. Missing Food.";
    if (food - 3 * ot3 > 3 * (cus - ot3)) return "Too many foods. Missing cus.";
    return nullptr;
}

void FitToCustomers(Orders& orders, int numCus) {
    const int made = Count(orders);
    if (made >= numCus) {
        // OrdersByType groups orders by type, so the cut takes the earliest types first: with 10
        // made for 8 customers, the first two go.
        orders.erase(orders.begin(), orders.begin() + (made - numCus));
        return;
    }
    if (made == 0) RefuseMenuRow();
    Random::Seed(static_cast<int>(Clock::RealTime()));
    while (Count(orders) < numCus) {
        // Draws from the first `made` orders only, so a padded copy is never copied again.
        Order copy = orders[Random::Range(0, made)];
        ShuffleList(copy);
        orders.push_back(std::move(copy));
    }
}

}  // namespace

Orders OrderGenerator::GenerateOrders_Endless(int minDishes) const {
    std::vector<int> variants;
    for (const MenuDataItem& column : structure.items) variants.push_back(Count(column.serveNames));
    const int average = static_cast<int>(std::ceil(Vostrel::Utilities::Average(variants)));

    // A column with few variants repeats them, or its dishes would hardly ever be ordered.
    std::vector<std::string> pool;
    for (const MenuDataItem& column : structure.items) {
        const int names = Count(column.serveNames);
        // With columns of 1, 2 and 6 variants the average is 3, so they put 3, 3 and 6 dishes in
        // the pool. The `names > 0` test skips an empty column and prevents a division by zero.
        for (int i = 0; names > 0 && i < std::max(names, average); ++i) pool.push_back(column.serveNames[i % names]);
    }

    Pack pack(std::move(pool), [](std::vector<std::string>& dishes) { ShuffleList(dishes); });
    Orders orders;
    // The last order may overshoot: with one dish remaining it can still hold three, so the total
    // exceeds `minDishes` by two at most.
    for (int remaining = minDishes; remaining > 0; remaining -= Count(orders.back())) {
        pack.Fill(orders.emplace_back(), Random::Range(1, kLargestOrder + 1));
    }
    return orders;
}

Orders OrderGenerator::GenerateOrdersForLevelTime(const MenuDataRow& row) const {
    // A random count lies between 0 and 19. Any other negative value stays as it is, and the loop
    // below then adds no three-dish orders.
    const int numOT3 = row.numOT3 == MenuDataRow::kRandomOT3 ? Random::Range(0, kRandomOT3Limit) : row.numOT3;
    Pack pack(GetListFoodsFromNumFoodsColumnOfMenuDB(row),
              [](std::vector<std::string>& dishes) { TransformExtension::Shuffle(dishes); });
    Orders orders(kTimedOrders);
    for (Order& order : orders) pack.Fill(order, Random::Range(0, 100) < 50 ? 1 : 2);

    for (int i = 0; i < numOT3; ++i) {
        // The upper bound is exclusive: `i` = 0 picks from 0 to 2 and `i` = 1 from 4 to 6, so two
        // large orders placed this way never touch.
        int index = Random::Range(kOT3Spacing * i, kOT3Spacing * (i + 1) - 1);
        // From `i` = 12, whose range is 48 to 50, the index can pass the fifty orders. The first
        // order that still has room is then used, without regard to spacing; when all fifty are
        // full, the row is refused.
        if (index >= kTimedOrders) {
            index = FindIndex(orders, [](const Order& order) { return Count(order) < kLargestOrder; });
        }
        if (index < 0) RefuseMenuRow();
        pack.Fill(orders[index], kLargestOrder);
    }
    return orders;
}

Orders OrderGenerator::GenerateFinalOrdersWithNumberOfOT3(const MenuDataRow& row, int numCus) const {
    std::vector<std::string> foods = GetListFoodsFromNumFoodsColumnOfMenuDB(row);
    TransformExtension::Shuffle(foods);
    ValidateDB_OT3(Count(foods), numCus, row.numOT3);
    std::optional<Orders> orders = GenerateNullOrdersWithNumberOfOT3(Count(foods), numCus, row.numOT3);
    // Still needed after the validation: 10 dishes for 4 customers with one three-dish order pass
    // it, yet would need 4 two-dish orders and -1 single ones.
    if (!orders) {
        LevelDataError::Raise(
            Format("OT3 is invalid!\nDetail: GenerateFinalOrdersWithNumberOfOT3 failed. Total food ={}, Total cus = "
                   "{}, OT3 = {}",
                   Count(foods), numCus, row.numOT3));
    }

    // The slots add up to exactly the number of foods, so the iterator ends at the end of the list
    // and no dish is left out.
    auto food = foods.begin();
    for (Order& order : *orders) {
        for (std::string& slot : order) slot = *food++;
    }
    // The orders come grouped by size; without this shuffle all the single dishes would arrive
    // first.
    TransformExtension::Shuffle(*orders);
    return *orders;
}

Orders OrderGenerator::GenerateOrders_OldCases(const MenuDataRow& row, int numCus) const {
    // The comparison of dish totals runs only for developers. Otherwise a mismatch shows up in
    // OrdersByType, and only if a column runs out.
    if (DeveloperSeam::IsDebugRun() || DeveloperSeam::HasPanel()) {
        const std::string diagnosis = row.GetMeaningfulErrorMsg(structure);
        if (!diagnosis.empty()) LevelDataError::Raise(diagnosis);
    }
    Orders orders = OrdersByType(row);
    if (numCus >= 1) FitToCustomers(orders, numCus);
    ShuffleList(orders);
    return orders;
}

Orders OrderGenerator::OrdersByType(const MenuDataRow& row) const {
    std::map<std::string, std::vector<std::string>> columns;
    for (int i = 0; i < Count(row.itemsDatas); ++i) {
        // Refuses a column that the layout lacks, which keeps the `structure.items[i]` below in
        // range.
        std::vector<std::string> dishes = DishesOfColumn(row, i);
        ShuffleList(dishes);
        columns[structure.items[i].id] = std::move(dishes);
    }
    // Removes the dish it returns, so each counted dish is used once. An id without a column in
    // the row falls back on the menu's single variant, while a column that has run out refuses the
    // row.
    const auto take = [&](const std::string& id) {
        const auto column = columns.find(id);
        if (column == columns.end()) return GetDefaultName(id);
        if (column->second.empty()) RefuseMenuRow();
        std::string dish = std::move(column->second.back());
        column->second.pop_back();
        return dish;
    };

    Orders orders;
    for (int type = 0; type < Count(row.idsListDatas); ++type) {
        for (int i = 0; i < row.idsListDatas[type]; ++i) {
            // Checked inside the loop, so a surplus order type is accepted as long as no customer
            // orders it.
            if (!IsIndexIn(structure.idsList, type)) RefuseMenuRow();
            Order& order = orders.emplace_back();
            for (const std::string& id : structure.idsList[type].items) order.push_back(take(id));
            ShuffleList(order);
        }
    }
    return orders;
}

std::string OrderGenerator::GetDefaultName(const std::string& id) const {
    for (auto column = structure.items.rbegin(); column != structure.items.rend(); ++column) {
        // A column with several variants does not qualify, since nothing would tell which one to
        // serve.
        if (column->id == id && column->serveNames.size() == 1) return column->serveNames.front();
    }
    LevelDataError::Raise("GetDefaultName, not found id: " + id);
}

std::vector<std::string> OrderGenerator::DishesOfColumn(const MenuDataRow& row, int column) const {
    if (!IsIndexIn(structure.items, column)) RefuseMenuRow();
    const std::vector<std::string>& names = structure.items[column].serveNames;
    const std::vector<int>& counts = row.itemsDatas[column].items;
    std::vector<std::string> dishes;
    for (int i = 0; i < Count(counts); ++i) {
        // Skipped before the name check, so a surplus zero does no harm. Counts of 2, 0, 1 for a,
        // b, c give a, a, c.
        if (counts[i] <= 0) continue;
        if (!IsIndexIn(names, i)) RefuseMenuRow();
        dishes.insert(dishes.end(), counts[i], names[i]);
    }
    return dishes;
}

std::vector<std::string> OrderGenerator::GetListFoodsFromNumFoodsColumnOfMenuDB(const MenuDataRow& row) const {
    std::vector<std::string> foods;
    for (int i = 0; i < Count(row.itemsDatas); ++i) {
        const std::vector<std::string> dishes = DishesOfColumn(row, i);
        foods.insert(foods.end(), dishes.begin(), dishes.end());
    }
    return foods;
}

std::optional<Orders> OrderGenerator::GenerateNullOrdersWithNumberOfOT3(int totalFoods, int totalCus, int numberOfOT3) {
    const std::optional<Counts> counts = GetNumberOfBubbleByTypes(totalFoods, totalCus, numberOfOT3);
    if (!counts) return std::nullopt;
    Orders orders;
    // Makes orders of empty names, the smallest first; the caller fills the slots.
    for (int size = 1; size <= kLargestOrder; ++size) orders.insert(orders.end(), (*counts)[size - 1], Order(size));
    return orders;
}

std::optional<OrderGenerator::Counts> OrderGenerator::GetNumberOfBubbleByTypes(int totalFoods, int totalCus,
                                                                               int numberOfOT3) {
    if (numberOfOT3 >= 0) return GetNumberOfBubbleByTypesWithCore(totalFoods, totalCus, numberOfOT3);
    std::vector<Counts> candidates;
    // For 10 dishes and 6 customers, 0, 1 and 2 three-dish orders fit; 3 would need -2 two-dish
    // orders. One of the fitting splits is drawn at random.
    for (int ot3 = 0; ot3 <= totalCus; ++ot3) {
        if (const auto counts = GetNumberOfBubbleByTypesWithCore(totalFoods, totalCus, ot3))
            candidates.push_back(*counts);
    }
    if (candidates.empty()) return std::nullopt;
    return candidates[Random::Range(0, Count(candidates))];
}

std::optional<OrderGenerator::Counts> OrderGenerator::GetNumberOfBubbleByTypesWithCore(int totalFoods, int totalCus,
                                                                                       int numberOfOT3) {
    // Every customer takes one dish, and the surplus is one for each two-dish order and two for
    // each three-dish order. With 10 dishes, 6 customers and 1 three-dish order, that leaves 10 -
    // 6 - 2 = 2 two-dish orders and 6 - 1 - 2 = 3 single ones.
    const int ot2 = totalFoods - totalCus - 2 * numberOfOT3;
    const int ot1 = totalCus - numberOfOT3 - ot2;
    if (ot1 < 0 || ot2 < 0) return std::nullopt;
    return Counts{ot1, ot2, numberOfOT3};
}

void OrderGenerator::ValidateDB_OT3(int numFood, int numCus, int numOT3) {
    if (const char* problem = ProblemWithCounts(numFood, numCus, numOT3)) {
        LevelDataError::Raise(Format("[Food ={}, Cus = {}, OT3 = {}]\n=> {}", numFood, numCus, numOT3, problem));
    }
}

}  // namespace Gameplay
