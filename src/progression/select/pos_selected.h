#pragma once

#include "engine/engine.h"

// A page of the weekly event's leaderboard: its ranking tab and its restaurant tab.
struct PosSelected {
    PosSelected(int column, int row) : indexColum(column), indexRow(row) {}

    int GetHashCode() const { return indexRow + indexColum * 1000 + 1001; }
    // Equal hashes are equal keys, as the leaderboard's cache has always taken them.
    bool Equals(const PosSelected& other) const { return GetHashCode() == other.GetHashCode(); }
    bool operator==(const PosSelected& other) const { return Equals(other); }

    int indexColum = 0;
    int indexRow = 0;
};

template <>
struct std::hash<PosSelected> {
    std::size_t operator()(const PosSelected& position) const { return position.GetHashCode(); }
};
