#pragma once

#include "engine/engine.h"

namespace drive {

/// Tells `open TEMPLATE` how to show a template with sample data. Each feature declares its own at file scope, in
/// samples/<feature>_samples.cpp, and opens the window there as the game would:
///
///     const drive::Sample kMsgBox(UIConstants::UIMsgBox, [] { UIUtils::NoInternetNotice(); });
///
/// A window that needs no data needs no sample.
struct Sample {
    Sample(std::string templatePath, Action show);

    static std::vector<std::string> TemplatePaths();
};

/// Loads what the boot would (the tables, the save and the sounds), and puts a plain scene in the place of the boot's.
/// The managers must have been started. It does nothing once the boot is over.
void SkipBoot();

/// Shows a template with its sample data, and gives its top node.
Node& Open(const std::string& templatePath);

}  // namespace drive
