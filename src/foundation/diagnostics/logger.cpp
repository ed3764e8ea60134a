#include "foundation/diagnostics/logger.h"

namespace {

// Trace lines carry chat messages and server replies, so a player's copy keeps none of them.
class LoggerImpl final : public ILogger {
public:
    void Debug(std::string_view, std::string_view, LogItems) override {}
    void Warning(std::string_view, std::string_view, LogItems) override {}
    void Error(std::string_view, std::string_view, LogItems) override {}
    void Test(std::string_view, std::string_view, LogItems) override {}
};

}  // namespace

ILogger* Logger::Instance() {
    static LoggerImpl instance;
    return &instance;
}
