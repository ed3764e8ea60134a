/*
 * Lists the states of a stacked dish by growing stacks one piece at a time. LoadData starts from
 * the bare stack and asks NextPieces what may follow, recording each result as a state. The order
 * of adding counts, so the same pieces added in another order make another state.
 */
#include "kitchen/collection/collection_item_data.h"

#include <span>

namespace Gameplay {
namespace {

using Stack = std::vector<std::string>;

constexpr const char* kBases[] = {"b1", "b2", "b3"};
constexpr const char* kHeights[] = {"bot", "mid", "top"};
// These lie on the uppermost base, so they have a picture for each height.
constexpr const char* kToppings[] = {"t1", "t2"};
constexpr const char* kGarnish = "t3";

// Bases go on before any topping, and nothing goes on twice.
Stack NextPieces(const Stack& stack) {
    // Only names of bases start with 'b', so this counts the bases.
    const int height = CountIf(stack, [](const std::string& piece) { return piece.starts_with('b'); });
    Stack next;
    const auto offer = [&](const std::string& layer, const char* heightName) {
        // Compares the layer without its height, so "b1bot" also rules out "b1mid" and "b1top".
        if (!AnyOf(stack, [&](const std::string& piece) { return piece.starts_with(layer); })) {
            next.push_back(layer + heightName);
        }
    };
    // The two counts are equal only while no topping is on, and the index test stops at three
    // bases.
    if (height == Count(stack) && IsIndexIn(std::span(kHeights), height)) {
        for (const char* base : kBases) offer(base, kHeights[height]);
    }
    if (height > 0) {
        // The uppermost base is at height - 1: on "b2bot", "b1mid" the first topping is "t1mid".
        for (const char* topping : kToppings) offer(topping, kHeights[height - 1]);
        offer(kGarnish, "");
    }
    return next;
}

}  // namespace

void CollectionItemData::LoadData() {
    definitions.clear();
    std::vector<Stack> stacks = {Stack()};
    // Ends because no piece repeats: a stack of all six has no next piece.
    while (!stacks.empty()) {
        std::vector<Stack> taller;
        for (const Stack& stack : stacks) {
            for (const std::string& piece : NextPieces(stack)) {
                // `grown` is good only until the next emplace_back, which may move the stacks.
                Stack& grown = taller.emplace_back(stack);
                grown.push_back(piece);
                // The state is named after its pieces from first to last, such as
                // "b1bot-b2mid-t1mid".
                definitions.push_back({Strings::Join(grown, "-"), grown});
            }
        }
        stacks = std::move(taller);
    }
    // The bare stack is never recorded in the loop, so it is added here.
    definitions.push_back({"empty", {}});
}

}  // namespace Gameplay
