#pragma once

// Which counters the top bar shows for a window.
struct TopBarState {
    // Whose coins; -1 for the restaurant being played.
    int resId = -1;
    bool showAddGem = false;
    bool showGem = false;
    bool showCoin = false;
    bool showAllBoost = false;
    bool showHeart = false;
    bool blockClick = false;

    bool operator==(const TopBarState&) const = default;
};
