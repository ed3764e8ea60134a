/*
 * Checks that FreshStart::Run puts kept statics back to the value they had when their Keep was
 * made, and that it runs the registered hooks by phase. A Keep must therefore be constructed once
 * its value is ready and before a test changes it.
 */
#include "engine/core/fresh_start.h"

#include "harness/engine_test.h"

namespace {

// What a registration at static initialisation gives belongs to the launch.
int registeredValue = 1;
const bool registered = (registeredValue = 5, true);
// Initialisation follows the declarations: 1, then 5, then the Keep, so 5 is what Run restores.
const FreshStart::Keep atLaunch{registeredValue};

std::vector<int>& MadeOnFirstUse() {
    static std::vector<int> values{3};
    static const FreshStart::Keep kept{values};
    return values;
}

// A class template's static is made only where it is named.
template <class T>
struct PerKind {
    static inline int count = 0;
    static inline const FreshStart::Keep kept{count};
    static void Add() {
        (void)kept;
        ++count;
    }
};

std::string order;
bool recording = false;

TEST(FreshStartTest, StaticsGoBackToTheLaunchOrToHowTheyWereMade) {
    ASSERT_TRUE(registered);
    registeredValue = 9;
    MadeOnFirstUse().push_back(4);
    PerKind<int>::Add();
    FreshStart::Run();
    EXPECT_EQ(registeredValue, 5);
    EXPECT_EQ(MadeOnFirstUse(), std::vector<int>{3});
    EXPECT_EQ(PerKind<int>::count, 0);
}

TEST(FreshStartTest, TheGamesHooksRunBeforeTheEnginesAndAThrowStopsNoOther) {
    // Being static, these hooks stay registered after the test, and recording keeps them quiet in
    // other runs. The engine's is registered first yet runs last, by its phase.
    static const FreshStart::Hook engine([] { order += recording ? "engine " : ""; }, FreshStart::Phase::Engine);
    static const FreshStart::Hook failing([] {
        if (recording) throw std::runtime_error("a hook that fails");
    });
    static const FreshStart::Hook game([] { order += recording ? "game " : ""; });
    ExpectLoggedException("a hook that fails");
    order.clear();
    recording = true;
    FreshStart::Run();
    recording = false;
    EXPECT_EQ(order, "game engine ");
}

}  // namespace
