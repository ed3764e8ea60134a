// The game server's replies: the envelope, and the same bytes read as every endpoint's own result.
#include "server/api/api_result_base.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view reply(reinterpret_cast<const char*>(data), size);
    const std::shared_ptr<APIResultBase> result = APIResultBase::_Parse(reply, "");
    (void)result->IsSucessRequest();
    (void)result->GetMessage();
    return 0;
}
