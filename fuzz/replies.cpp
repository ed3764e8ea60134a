// The game server's replies: the envelope, and the same bytes read as every endpoint's own result.
#include "server/api/api_refresh_token.h"
#include "server/login/api_login_result.h"
#include "server/login/login_requests.h"
#include "server/player/player_requests.h"
#include "server/sync/api_push_data.h"
#include "social/invites/api_referal_get.h"

namespace {

using Reader = std::shared_ptr<APIResultBase> (*)(std::string_view);

// Each endpoint's result class; its sources are instrumented beside this file.
constexpr Reader kReaders[] = {
    APIResultBase::ParseAs<APIResultBase>,         APIResultBase::ParseAs<APILoginResult>,
    APIResultBase::ParseAs<APIRefreshTokenResult>, APIResultBase::ParseAs<APIUserSegmentsResult>,
    APIResultBase::ParseAs<APITesterDeviceResult>, APIGetCountryResult::_Parse,
    APIResultBase::ParseAs<APIPushDataResult>,     APIResultBase::ParseAs<APIReferalGetResult>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view reply(reinterpret_cast<const char*>(data), size);
    for (const Reader read : kReaders) {
        // A reader may give nothing for a reply that it cannot use.
        if (const std::shared_ptr<APIResultBase> result = read(reply)) {
            (void)result->IsSucessRequest();
            (void)result->GetMessage();
        }
    }
    return 0;
}
