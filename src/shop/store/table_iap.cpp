#include "shop/store/table_iap.h"

#include "foundation/time/date_time_utils.h"

bool IAPItemCfg::IsPromoteAvailable() const {
    if (promoteExpriedAt.empty()) return false;
    // An end that cannot be read stands for the latest date there is.
    DateTime end;
    if (!DateTimeUtils::TryParseExactFormat(promoteExpriedAt, end)) return true;
    return (end - DateTime::Now()).TotalSeconds() > 0;
}
