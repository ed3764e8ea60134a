/*
 * Registers `tab` as the one listed field of a team window page.
 */
#include "social/teams/social_tab_controller.h"

COMPONENT_FIELDS(SocialTabController, tab);
