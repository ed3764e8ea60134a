/*
 * Registers the component without fields; its handlers forward to the callbacks.
 */
#include "ui/widgets/scroll_rect_utility.h"

COMPONENT_FIELDS(ScrollRectUtility);
