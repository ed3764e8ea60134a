/*
 * Registers the window without fields of its own; UIPopWindows supplies its behaviour.
 */
#include "ui/widgets/coming_soon.h"

COMPONENT_FIELDS(ComingSoon);
