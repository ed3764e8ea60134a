/*
 * Lists the badge's four references as component fields, all optional.
 */
#include "events/happiness/happiness_button.h"

COMPONENT_FIELDS(HappinessButton, Optional(timerRoot), Optional(txtTimer), Optional(iconNote), Optional(imgIconNote));
