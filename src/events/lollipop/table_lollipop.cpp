/*
 * Passes the loaded rows to APILollipopSupport, which keeps its own copy.
 */
#include "events/lollipop/table_lollipop.h"

#include "events/lollipop/api_lollipop_support.h"

void TableLollipop::OnLoaded() const {
    APILollipopSupport::GetConfigureLollipop(data);
}
