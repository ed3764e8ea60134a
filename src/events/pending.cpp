// The events and the map's side features are not built yet: they stay locked, and none is running or due.

#include "events/golden_box/golden_box_controller.h"
#include "events/golden_box/golden_box_manager.h"
#include "events/happiness/happiness_button.h"
#include "events/happiness/happiness_manager.h"
#include "events/lollipop/api_lollipop_support.h"
#include "events/lollipop/lollipop_manager.h"
#include "events/lollipop/ui_lollipop.h"
#include "events/spin_wheel/spin_button_controller.h"
#include "events/spin_wheel/spining_manager.h"
#include "events/star_gift/star_gift_box_controller.h"
#include "events/star_gift/star_gift_box_manager.h"
#include "events/star_gift/ui_star_gift_box_claim.h"
