/*
 * Reads a request's payload on first use and keeps the outcome for later calls.
 */
#include "server/social_platform/fb_app_request_data.h"

const FBAppRequestInfo& FBAppRequestData::TryParseRequestInfo() const {
    if (requestInfo) return *requestInfo;
    // Set before parsing, so an empty or malformed payload is remembered as a blank one and is not
    // parsed and logged again.
    requestInfo = FBAppRequestInfo();
    try {
        if (!data.empty()) requestInfo = ParseJson<FBAppRequestInfo>(data);
    } catch (const JsonError& error) {
        Log::Error(Format("TryParseRequestInfo : {}", error.what()));
    }
    return *requestInfo;
}
