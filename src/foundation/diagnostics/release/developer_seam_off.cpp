// A player's build has no developer tools: every question answers as if none were there.

#include "foundation/diagnostics/developer_seam.h"

namespace DeveloperSeam {

bool IsDebugRun() {
    return false;
}
int ChosenLevelOr(int otherwise) {
    return otherwise;
}
bool LogsNullSprites() {
    return false;
}
bool LogsGameModes() {
    return false;
}
bool HasPanel() {
    return false;
}
void ShowLevelDataError(const std::string&) {}
void ClearLevelDataError() {}
void ReportMeasure(const std::string&) {}

}  // namespace DeveloperSeam
