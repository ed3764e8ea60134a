/*
 * Checks that the levels, menus, cast and tutorials of each restaurant agree with one another.
 * JSON already loaded is read again into small records that hold just the fields compared here.
 * The ProblemWith functions judge one record and return text, while RestaurantCheck owns a
 * restaurant's records, walks them and turns non-empty text into problems. Tutorials are checked
 * against the menus of the ordinary levels, not the replay levels.
 */
#include "packer/checks/restaurant_checks.h"

#include <algorithm>
#include <boost/json/serialize.hpp>
#include <map>

#include "engine/core/json.h"
#include "engine/core/lists.h"

namespace packer {
namespace {

using namespace engine;

constexpr int kMostSeats = 4;
// Without `numOT3`, a menu's orders follow its order types.
constexpr int kByOrderTypes = -2;

// Of each file, only what the checks read.

struct ModeSet {
    std::vector<std::string> modes;
    FIELDS(modes);
};

struct WholeConfigs {
    std::vector<ModeSet> modeTable;
    FIELDS(Named("_ModeGameplayArrays", modeTable));
};

template <class T>
struct List {
    std::vector<T> items;
    FIELDS(items);
};

// One column of the menu. The position of a dish in `serveNames` is also the position of its count
// in a level's menu.
struct Column {
    std::string id;
    std::vector<std::string> serveNames;
    FIELDS(id, serveNames);
};

struct MenuStructure {
    std::vector<Column> items;
    // Each order type is a list of column ids, which says what is ordered together without saying
    // which dish of a column.
    std::vector<List<std::string>> idsList;
    FIELDS(items, idsList);
};

struct RestaurantConfig {
    MenuStructure menuDataStructure;
    FIELDS(menuDataStructure);
};

struct Rules {
    // Counts from 1 into the mode table, so the default 0 matches no entry.
    int isFinish = 0;
    int timeLevel = 0;
    int numCus = 0;
    int winScore = 0;
    FIELDS(isFinish, timeLevel, numCus, winScore);
};

struct Menu {
    // Runs parallel to the menu's columns, and each inner list to that column's `serveNames`.
    std::vector<List<int>> itemsDatas;
    // How many orders there are of each type, parallel to `idsList`.
    std::vector<int> idsListDatas;
    int numOT3 = kByOrderTypes;
    FIELDS(itemsDatas, idsListDatas, numOT3);
};

struct Tier {
    Rules gameplay;
    Menu menu;
    FIELDS(gameplay, menu);
};

struct Level {
    std::vector<Tier> classes;
    FIELDS(classes);
};

struct Levels {
    std::vector<Level> levels;
    std::vector<Level> levels_replay;
    FIELDS(levels, levels_replay);
};

struct Customer {
    std::string name;
    FIELDS(name);
};

struct Cast {
    int validPositionCount = 0;
    std::vector<Customer> customerItemDataList_s;
    FIELDS(validPositionCount, customerItemDataList_s);
};

struct Order {
    std::vector<std::string> item;
    FIELDS(item);
};

struct TutorialStep {
    std::vector<Order> overrideOrders;
    FIELDS(overrideOrders);
};

// `level` and `stage` count from 1, and `stage` picks the tier within the level.
struct Tutorial {
    int level = 0;
    int stage = 0;
    std::vector<TutorialStep> steps;
    FIELDS(level, stage, steps);
};

struct Tutorials {
    std::vector<Tutorial> steps;
    FIELDS(steps);
};

// A file that is not there reads as an empty one.
template <class Record>
Record Read(const DataFile* file) {
    // The loaded value is turned back into text because ParseJson works from text. A mismatch is
    // thrown on as an error of the file; the handler can use `file`, since nothing is parsed when
    // it is null.
    try {
        return file ? ParseJson<Record>(boost::json::serialize(file->json)) : Record{};
    } catch (const JsonError& error) {
        throw file->source.ErrorAt(1, error.what());
    }
}

int Sum(const std::vector<int>& counts) {
    int sum = 0;
    for (const int count : counts) sum += count;
    return sum;
}

// Each of these gives what is wrong, or the empty text.

std::string ProblemWithRules(const Tier& tier, const std::vector<ModeSet>& modeTable) {
    const Rules& rules = tier.gameplay;
    if (!IsIndexIn(modeTable, rules.isFinish - 1))
        return Format("isFinish {} is not in the mode table", rules.isFinish);
    const std::vector<std::string>& modes = modeTable[rules.isFinish - 1].modes;
    const bool timed = Contains(modes, "TIME");
    // Refuses both mismatches: a timed level with `timeLevel` 0, and an untimed one with 60.
    if (timed != (rules.timeLevel > 0)) return "timeLevel must be above 0 exactly in a timed level";
    // Without `numCus`, the customers are the sum of the orders: counts of 3 and 4 make 7, so a
    // goal of 8 is refused. Timed levels are left out of that comparison.
    const int customers = rules.numCus > 0 ? rules.numCus : Sum(tier.menu.idsListDatas);
    const bool countsCustomers = Contains(modes, "LIKE") || Contains(modes, "SERVED_CUSTOMERS");
    if (!timed && countsCustomers && customers < rules.winScore) {
        return Format("{} customers cannot reach the goal of {}", customers, rules.winScore);
    }
    return {};
}

std::string ProblemWithMenu(const Menu& menu, const MenuStructure& structure) {
    if (menu.itemsDatas.size() > structure.items.size()) return "itemsDatas has more entries than the menu has columns";
    // The loop below indexes `idsList` by order type and depends on this bound, as the loop over
    // columns depends on the one above.
    if (menu.idsListDatas.size() > structure.idsList.size()) return "idsListDatas has more entries than order types";
    // Adds up how often each column is ordered. Three orders of burger with cola and two of burger
    // alone give burger 5 and cola 3.
    std::map<std::string, int> ordered;
    for (int type = 0; type < Count(menu.idsListDatas); ++type) {
        for (const std::string& id : structure.idsList[type].items) ordered[id] += menu.idsListDatas[type];
    }
    for (int i = 0; i < Count(menu.itemsDatas); ++i) {
        const Column& column = structure.items[i];
        const std::vector<int>& counts = menu.itemsDatas[i].items;
        if (counts.size() > column.serveNames.size()) return Format("{} has more counts than dishes", column.id);
        // Only the column's total is compared, not the split among its dishes. A menu that sets
        // `numOT3` above the default is not held to its order types.
        if (menu.numOT3 <= kByOrderTypes && Sum(counts) != ordered[column.id]) {
            return Format("there are {} of {}, but the orders ask for {}", Sum(counts), column.id, ordered[column.id]);
        }
    }
    return {};
}

// Tests a tutorial's order in two steps: each dish must be on the menu and have a count above 0 in
// the level, then the columns of the dishes together must form an order type that the level uses.
std::string ProblemWithOrder(const Order& order, const Menu& menu, const MenuStructure& structure) {
    std::vector<std::string> ids;
    for (const std::string& dish : order.item) {
        const int column =
            FindIndex(structure.items, [&](const Column& each) { return Contains(each.serveNames, dish); });
        if (column < 0) return dish + " is not on the menu";
        // A column for which the level gives no counts is not tested for them.
        if (IsIndexIn(menu.itemsDatas, column)) {
            const std::vector<int>& counts = menu.itemsDatas[column].items;
            const int variant = IndexOf(structure.items[column].serveNames, dish);
            if (!IsIndexIn(counts, variant) || counts[variant] < 1) return "the level serves no " + dish;
        }
        ids.push_back(structure.items[column].id);
    }
    if (menu.numOT3 > kByOrderTypes) return {};
    // A menu with too many order types is reported by ProblemWithMenu, but that does not stop this
    // check, so the shorter length is the limit here.
    for (int type = 0; type < std::min(Count(menu.idsListDatas), Count(structure.idsList)); ++type) {
        // The sequence of dishes does not matter but their number does: cola with burger matches
        // burger with cola, yet not two burgers with cola.
        if (menu.idsListDatas[type] > 0 && std::ranges::is_permutation(ids, structure.idsList[type].items)) return {};
    }
    return "no customer of the level orders these dishes together";
}

// Reads one restaurant's files, and reports against them.
class RestaurantCheck {
public:
    RestaurantCheck(const Content& content, Problems& problems, const DataFile& levelFile)
        : content_(content),
          problems_(problems),
          levelFile_(levelFile),
          levels_(Read<Levels>(&levelFile)),
          structure_(Read<RestaurantConfig>(File("GameplayConfigs.json")).menuDataStructure) {}

    void Run(const std::vector<ModeSet>& modeTable) const {
        CheckLevels("level", levels_.levels, modeTable);
        CheckLevels("replay level", levels_.levels_replay, modeTable);
        if (const DataFile* file = File("Customers.json")) CheckCast(*file);
        if (const DataFile* file = File("Tutorials.json")) CheckTutorials(*file);
    }

private:
    const DataFile* File(std::string_view name) const { return content_.FindData(name, levelFile_.restaurant); }

    void Report(const DataFile& file, const std::string& place, const std::string& problem) const {
        // Empty text means that all is well, so callers can pass a result on without testing it.
        if (!problem.empty()) problems_.Add(file.source.ErrorAt(1, place + ": " + problem));
    }

    void CheckLevels(const char* kind, const std::vector<Level>& levels, const std::vector<ModeSet>& modeTable) const {
        for (int level = 0; level < Count(levels); ++level) {
            for (int tier = 0; tier < Count(levels[level].classes); ++tier) {
                const Tier& row = levels[level].classes[tier];
                const std::string place = Format("{} {}, tier {}", kind, level + 1, tier + 1);
                Report(levelFile_, place, ProblemWithRules(row, modeTable));
                Report(levelFile_, place, ProblemWithMenu(row.menu, structure_));
            }
        }
    }

    void CheckCast(const DataFile& file) const {
        const Cast cast = Read<Cast>(&file);
        const int seats = cast.validPositionCount;
        std::set<std::string> names;
        for (const Customer& customer : cast.customerItemDataList_s) {
            // A repeated name is reported and does not enter the set again, so the seat rule below
            // counts distinct customers.
            if (!names.insert(customer.name).second)
                problems_.Add(file.source.ErrorAbout(customer.name, "is cast twice"));
        }
        // The seat count is judged first, and the cast is measured against it only when it is in
        // range. Three seats need six different names.
        if (seats < 1 || seats > kMostSeats) {
            problems_.Add(file.source.ErrorAbout("validPositionCount", Format("must be from 1 to {}", kMostSeats)));
        } else if (Count(names) < 2 * seats) {
            // Those who are still walking out cannot come in, and an arrival that finds nobody free is lost.
            problems_.Add(file.source.ErrorAbout("customerItemDataList_s", "needs two customers for each seat"));
        }
    }

    void CheckTutorials(const DataFile& file) const {
        for (const Tutorial& tutorial : Read<Tutorials>(&file).steps) {
            const std::string place = Format("level {}, tier {}", tutorial.level, tutorial.stage);
            // The second test indexes the level, so it may run only after the first has shown that
            // the level exists.
            if (!IsIndexIn(levels_.levels, tutorial.level - 1) ||
                !IsIndexIn(levels_.levels[tutorial.level - 1].classes, tutorial.stage - 1)) {
                Report(file, place, "there is no such level");
                continue;
            }
            const Menu& menu = levels_.levels[tutorial.level - 1].classes[tutorial.stage - 1].menu;
            for (const TutorialStep& step : tutorial.steps) {
                for (const Order& order : step.overrideOrders)
                    Report(file, place, ProblemWithOrder(order, menu, structure_));
            }
        }
    }

    const Content& content_;
    Problems& problems_;
    const DataFile& levelFile_;
    const Levels levels_;
    // Its initialiser calls File, which uses `content_` and `levelFile_`, so it must stay declared
    // after both.
    const MenuStructure structure_;
};

}  // namespace

void CheckRestaurants(const Content& content, Problems& problems) {
    for (const DataFile& file : content.dataFiles) {
        // Files with restaurant number 0 are passed over; each remaining level file stands for one
        // restaurant.
        if (file.restaurant == 0 || file.name != "DataFile.json") continue;
        problems.Attempt([&] {
            // The constructor already reads files and can throw, so it belongs inside the attempt.
            // If WholeConfigs.json is absent the mode table is empty, and each tier's `isFinish`
            // is then refused.
            RestaurantCheck(content, problems, file)
                .Run(Read<WholeConfigs>(content.FindData("WholeConfigs.json")).modeTable);
        });
    }
}

}  // namespace packer
