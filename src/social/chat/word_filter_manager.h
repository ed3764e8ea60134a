#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"

// Keeps bad words, web addresses, shouting and runs of punctuation out of what players type. The word lists ship
// with the game, one named list a file.
class WordFilterManager {
public:
    static constexpr int BadwordManager = 2;
    static constexpr int DomManager = 4;
    static constexpr int CapsManager = 8;
    static constexpr int PuncManager = 16;

    static void Init();
    static std::string Replace(const std::string& text);

    // The lists that ship, as the index names them, and those of them that were read, each once.
    static const std::vector<std::string>& listFilterSources() { return filterSources; }
    static const std::vector<std::string>& listFilterWords() { return filterWords; }

private:
    static inline std::vector<std::string> filterSources;
    static inline std::vector<std::string> filterWords;
    static inline const engine::FreshStart::Keep atLaunch{filterSources, filterWords};
};
