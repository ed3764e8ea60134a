#pragma once

#include "foundation/diagnostics/log_item.h"

// Where developers' trace lines go. `source` is the class that writes, and `msg` has "{0}" placeholders.
class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void Debug(std::string_view source, std::string_view msg, LogItems objects = {}) = 0;
    virtual void Warning(std::string_view source, std::string_view msg, LogItems objects = {}) = 0;
    virtual void Error(std::string_view source, std::string_view msg, LogItems objects = {}) = 0;
    virtual void Test(std::string_view source, std::string_view msg, LogItems objects = {}) = 0;
};

namespace Logger {

// The shipped logger discards every line. What must reach the console goes to engine::Log.
ILogger* Instance();

}  // namespace Logger
