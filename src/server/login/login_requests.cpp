/*
 * Builds the login requests and their relatives entirely in their constructors: each one names its
 * endpoint, copies the current values into its fields and then calls FillForm. A request is
 * therefore a snapshot, and a value stored later does not reach it. FillForm comes last because it
 * works on the fields as they are at that moment.
 */
#include "server/login/login_requests.h"

#include "data/save/data_manager.h"
#include "data/save/data_social.h"
#include "server/login/data_login_utils.h"

namespace {

// The path must equal the one that APIUserSegments passes to its base, as it ties the answer to
// this result type.
const APIResultRegistration<APIUserSegmentsResult> kSegmentsResult("apix/user_segments");

}  // namespace

// Each derived constructor has to call this itself before FillForm; otherwise user_id stays 0 and
// both descriptions stay empty.
void APILogin::Describe() {
    user_id = DataLoginUtils::SyncUserId();
    client_info = DataLoginUtils::ClientDataToJson();
    basic_info = DataLoginUtils::BasicDataToJson();
}

APILoginByDevice::APILoginByDevice()
    : APILogin("apix/user_login_by_device_id"), username(DataLoginUtils::GetDeviceID()) {
    Describe();
    FillForm(*this);
}

// Shares its endpoint with the Apple login, so login_type is what tells the two apart.
APILoginByFacebook::APILoginByFacebook() : APILoginByCloud("apix/user_login_by_cloud_username") {
    DataSocial& social = *DataManager::GetDataModel().social;
    login_type = LoginType::kFacebook;
    username = social.fbId();
    fullname = social.fbName();
    token = social.fbToken();
    avatar_url = social.fbAvatarUrl();
    Describe();
    FillForm(*this);
}

// Sets no avatar_url, which therefore stays empty.
APILoginByApple::APILoginByApple() : APILoginByCloud("apix/user_login_by_cloud_username") {
    DataSocial& social = *DataManager::GetDataModel().social;
    login_type = LoginType::kApple;
    username = social.appleId();
    fullname = social.appleName();
    token = social.appleToken();
    Describe();
    FillForm(*this);
}

APIUserSegments::APIUserSegments() : APILogin("apix/user_segments"), username(DataLoginUtils::GetDeviceID()) {
    Describe();
    FillForm(*this);
}

APIUpdatePlayerInfo::APIUpdatePlayerInfo()
    : APIBase("apix/user_sync_onesignal", {.user = APIUser::Login}), client_info(DataLoginUtils::ClientDataToJson()) {
    FillForm(*this);
}

APIFriendFaceBookAdd::APIFriendFaceBookAdd()
    : APIBase("apix/friend_add_facebook_friends", {.user = APIUser::Login}),
      friend_fb_ids(DataLoginUtils::FBFriendData()) {
    FillForm(*this);
}
