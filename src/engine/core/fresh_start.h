#pragma once

#include <functional>
#include <optional>
#include <tuple>

// Returns the process to the state of a fresh launch, for a program that launches many times in one process, as the
// tests do. State kept in a static registers, next to that static, what returns it to its start:
//
//     static inline int shownToday = 0;
//     static inline std::vector<Offer> offers;
//     static inline const FreshStart::Keep fresh{shownToday, offers};   // as they stand at launch
//
//     const FreshStart::Hook forgetCache([] { cache.clear(); });          // anything else
//
// A hook is kept for the rest of the run; a static made on first use registers its hook as it is made.
// A class template's static is made only where it is named: a function that every instance runs names its `Keep`.
namespace engine::FreshStart {

// The game's hooks run first, while the engine it leans on is still as it was; the engine's own run last.
enum class Phase { Game, Engine };

class Hook {
public:
    explicit Hook(std::function<void()> reset, Phase phase = Phase::Game);
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;
};

namespace detail {
// Runs `capture` at launch, or now when the launch has passed.
void AtLaunch(std::function<void()> capture);
}  // namespace detail

// Puts statics back to the values they had at launch, which counts what the program set up before it: a value that a
// registration at static initialisation gave them is kept.
template <class... T>
class Keep {
public:
    explicit Keep(T&... statics) {
        auto* kept = new std::optional<std::tuple<T...>>;
        auto* places = new std::tuple<T&...>(statics...);
        detail::AtLaunch([kept, places] { kept->emplace(*places); });
        const Hook restore([kept, places] {
            if (*kept) *places = **kept;
        });
    }
    Keep(const Keep&) = delete;
    Keep& operator=(const Keep&) = delete;
};

// Marks the launch: what `Keep` holds is taken now. Called once, before the first fresh start.
void Launched();

// Destroys every node, persistent ones too, and then runs every hook. Exceptions are logged and the rest still run.
void Run();

}  // namespace engine::FreshStart
