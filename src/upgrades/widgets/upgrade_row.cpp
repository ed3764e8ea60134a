/*
 * Registers id as the component field of an upgrade row.
 */
#include "upgrades/widgets/upgrade_row.h"

COMPONENT_FIELDS(UpgradeRow, id);
