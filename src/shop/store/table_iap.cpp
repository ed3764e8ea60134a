#include "shop/store/table_iap.h"

#include "foundation/time/date_time_utils.h"

bool IAPItemCfg::IsPromoteAvailable() const {
    if (promoteExpriedAt.empty()) return false;
    DateTime end = DateTime::MaxValue();
    DateTimeUtils::TryParseExact(promoteExpriedAt, end);
    return end > DateTime::Now();
}
