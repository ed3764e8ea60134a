#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"

namespace Vostrel {

// Collects the log's errors and exceptions into one text, which the cheat panel copies into its report. The text keeps
// only its newest part, so that a long run cannot grow it without end.
class LogMan : public SingletonPersistent<LogMan> {
    COMPONENT(LogMan, SingletonPersistent<LogMan>);

public:
    using StateContent = Callback<>;
    static constexpr const char* FORMAT = "[{2}]{3} #{5} {4} {6}\n{0}\n{1}\n----------------------\n\n";
    static constexpr bool LOG_IN_MAP_ALSO = true;

    bool IsActive() const { return isActive; }
    void SetIsActive(bool active);
    // Empty before the first kept message.
    const std::optional<std::string>& Text() const { return builder; }
    // Keeps one message: the log's own handler calls it on the main thread.
    void Keep(LogLevel level, const std::string& text, const std::string& stackTrace);

    std::vector<std::string> excludeConditions{"atlasRequested wasn't listened"};
    std::optional<std::string> builder;
    bool isActive = false;
    int count = 0;
    std::function<std::string()> StateContentCmd;

protected:
    void OnDestroy() override;

private:
    bool listening_ = false;
};

}  // namespace Vostrel
