// The game server's replies: the envelope, and the same bytes read as every endpoint's own result, then as the records
// that the game reads later from the texts inside a result (a mail's gift, a popup's condition, a friend's request).
#include "events/popups/event_popup_data.h"
#include "events/popups/event_popup_requests.h"
#include "events/rivals/rival_requests.h"
#include "platform/crash_reports.h"
#include "server/api/api_result_base.h"
#include "server/player/player_requests.h"
#include "server/social_platform/fb_app_request_data.h"
#include "social/mail/mail_requests.h"

namespace {

// The readers report what they cannot read; the desktop form would write each report to a file.
class NoReports final : public platform::CrashReports {
public:
    void SetUserId(std::string_view) override {}
    void SetCustomKey(std::string_view, std::string_view) override {}
    void Report(std::string_view) override {}
};

// Every endpoint whose result class is instrumented beside this file registers itself; those read as the plain
// envelope by any other path.
const std::vector<std::string>& Protocols() {
    static const std::vector<std::string> protocols = [] {
        std::vector<std::string> all = APIResultBase::Registered();
        all.push_back("apix/a_path_of_no_class");
        std::sort(all.begin(), all.end());
        return all;
    }();
    return protocols;
}

void ReadInner(APIResultBase& result) {
    if (auto* mails = dynamic_cast<APIGetListEmailResult*>(&result)) {
        for (const auto& mail : mails->datas) {
            if (!mail) continue;
            (void)mail->ParseRewards();
            (void)mail->ParseResDatas();
        }
    } else if (auto* popups = dynamic_cast<APIEventPopupGetResult*>(&result)) {
        for (const auto& popup : popups->listEvents) {
            if (!popup) continue;
            (void)popup->ParseCondition();
            (void)popup->ParseEventPopupCfg();
        }
    }
}

// The social network's list of requests between friends, read entry by entry as the lives windows read it; each
// payload is a JSON text of its own.
void ReadAppRequests(std::string_view reply) {
    try {
        const Json list = Json::Parse(reply);
        if (!list.IsObject() || !list["data"].IsArray()) return;
        for (const Json& entry : list["data"].Items()) {
            FBAppRequestData request;
            try {
                FromJson(entry, request);
            } catch (const std::exception&) {
                continue;
            }
            (void)request.TryParseRequestInfo();
        }
    } catch (const JsonError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        Log::SetPrintLevel(LogLevel::Uncaught);
        platform::CrashReports::Replace<NoReports>();
        return true;
    }();
    (void)quiet;
    const std::string_view reply(reinterpret_cast<const char*>(data), size);
    for (const std::string& protocol : Protocols()) {
        // A reader may give nothing for a reply that it cannot use.
        if (const std::shared_ptr<APIResultBase> result = APIResultBase::_Parse(reply, protocol)) {
            (void)result->IsSucessRequest();
            (void)result->GetMessage();
            ReadInner(*result);
        }
    }
    // The one result class that no path is read as.
    (void)APIResultBase::ParseAs<KitchenRival::APIGetCurrentResult>(reply);
    ReadAppRequests(reply);
    return 0;
}
