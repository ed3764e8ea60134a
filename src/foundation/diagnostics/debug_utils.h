#pragma once

#include "foundation/diagnostics/log_item.h"

// Developers' notes that name no source. Like those given to Logger, they are discarded in the shipped game.
class DebugUtils {
public:
    static void Log(const LogItem& /*message*/) {}
    static void LogError(const LogItem& /*message*/) {}
    static void LogErrorFormat(std::string_view /*format*/, LogItems /*objects*/) {}
    static void LogErrorGreen(const LogItem& /*message*/) {}
    static void LogErrorTester(const LogItem& /*message*/) {}
    static void LogException(const std::exception& /*exception*/) {}
};
