/*
 * Registers the window without fields of its own; its behaviour comes from UIPopWindows.
 */
#include "ui/welcome_back/ui_welcome_back.h"

COMPONENT_FIELDS(UIWelcomeBack);
