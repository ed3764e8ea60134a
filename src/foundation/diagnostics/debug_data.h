#pragma once

#include <string_view>

// A developer's kitchen settings.
struct DebugData {
    static constexpr std::string_view FILE_NAME = "DebugGameplayDataFile";

    // Always null: the shipped game never loads them.
    static const DebugData* Instance() { return nullptr; }

    int interactToChangeStateIndex = -1;
};
