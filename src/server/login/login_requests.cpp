#include "server/login/login_requests.h"

#include "data/save/data_manager.h"
#include "data/save/data_social.h"
#include "server/login/data_login_utils.h"

namespace {

const APIResultRegistration<APIUserSegmentsResult> kSegmentsResult("apix/user_segments");

}  // namespace

void APILogin::AddDescription() {
    AddField("user_id", DataLoginUtils::SyncUserId());
    AddField("client_info", DataLoginUtils::ClientDataToJson());
    AddField("basic_info", DataLoginUtils::BasicDataToJson());
}

APILoginByDevice::APILoginByDevice() : APILogin("apix/user_login_by_device_id") {
    AddField("username", DataLoginUtils::GetDeviceID());
    AddDescription();
}

APILoginByFacebook::APILoginByFacebook() : APILogin("apix/user_login_by_cloud_username") {
    DataSocial& social = *DataManager::GetDataModel().social;
    AddField("login_type", LoginType::kFacebook);
    AddField("username", social.fbId());
    AddField("fullname", social.fbName());
    AddField("token", social.fbToken());
    AddField("avatar_url", social.fbAvatarUrl());
    AddDescription();
}

APILoginByApple::APILoginByApple() : APILogin("apix/user_login_by_cloud_username") {
    DataSocial& social = *DataManager::GetDataModel().social;
    AddField("login_type", LoginType::kApple);
    AddField("username", social.appleId());
    AddField("fullname", social.appleName());
    AddField("token", social.appleToken());
    AddField("avatar_url", "");
    AddDescription();
}

APIUserSegments::APIUserSegments() : APILogin("apix/user_segments") {
    AddField("username", DataLoginUtils::GetDeviceID());
    AddDescription();
}

APIUpdatePlayerInfo::APIUpdatePlayerInfo() : APIBase("apix/user_sync_onesignal") {
    AddUserInfoParams();
    AddField("client_info", DataLoginUtils::ClientDataToJson());
}

APIFriendFaceBookAdd::APIFriendFaceBookAdd() : APIBase("apix/friend_add_facebook_friends") {
    AddUserInfoParams();
    AddField("friend_fb_ids", DataLoginUtils::FBFriendData());
}
