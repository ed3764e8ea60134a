#include "shop/store/table_iap.h"

#include "foundation/time/date_time_utils.h"

bool IAPItemCfg::IsPromoteAvailable() const {
    if (promoteExpriedAt.empty()) return false;
    // An end that cannot be read ends the promotion, rather than keeping it for ever.
    DateTime end;
    if (!DateTimeUtils::TryParseExactFormat(promoteExpriedAt, end)) return false;
    return (end - DateTime::Now()).TotalSeconds() > 0;
}
