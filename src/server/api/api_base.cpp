#include "server/api/api_base.h"

#include "platform/device.h"
#include "server/login/data_login_utils.h"

APIBase::APIBase(std::string protocol) : protocol_(std::move(protocol)) {
    InitPostData();
}

void APIBase::InitPostData() {
    AddField("device_id", DataLoginUtils::GetDeviceID());
    AddField("app_ver", platform::Device::Get().Info().appVersion);
}

void APIBase::AddUserInfoParams() {
    AddField("user_id", DataLoginUtils::SyncUserId());
    AddField("username", DataLoginUtils::GetUserName());
    AddField("login_type", DataLoginUtils::SyncLoginType());
}

void APIBase::SetTimeStart() {
    time_start = static_cast<float>(Clock::RealTime());
}

float APIBase::GetTimeElapsed() const {
    return static_cast<float>(Clock::RealTime()) - time_start;
}
