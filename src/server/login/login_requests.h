#pragma once

#include "server/api/api_base.h"
#include "server/api/api_result_base.h"

// A request that describes the device and the player's progress to the server, after its own fields.
class APILogin : public APIBase {
public:
    int user_id = 0;
    std::string client_info;
    std::string basic_info;
    FIELDS(user_id, client_info, basic_info);

protected:
    using APIBase::APIBase;

    void Describe();
};

struct APILoginByDevice : APILogin {
    APILoginByDevice();
    std::string username;
    FIELDS_WITH_BASE(APILogin, username);
};

// The sign-ins by a social account send the identity that the last sign-in stored.
struct APILoginByCloud : APILogin {
    int login_type = 0;
    std::string username;
    std::string fullname;
    std::string token;
    std::string avatar_url;
    FIELDS_WITH_BASE(APILogin, login_type, username, fullname, token, avatar_url);

protected:
    using APILogin::APILogin;
};

struct APILoginByFacebook : APILoginByCloud {
    APILoginByFacebook();
};

struct APILoginByApple : APILoginByCloud {
    APILoginByApple();
};

struct APIUserSegments : APILogin {
    APIUserSegments();
    std::string username;
    FIELDS_WITH_BASE(APILogin, username);
};

struct APIUserSegmentsResult : APIResultBase {
    std::string userSegmentType;
    RESULT_FIELDS(Named("type", userSegmentType));
};

struct APIUpdatePlayerInfo : APIBase {
    APIUpdatePlayerInfo();
    std::string client_info;
    FIELDS(client_info);
};

// Uploads the friends' ids that are waiting.
struct APIFriendFaceBookAdd : APIBase {
    APIFriendFaceBookAdd();
    std::string friend_fb_ids;
    FIELDS(friend_fb_ids);
};
