#pragma once

#include "server/api/api_base.h"
#include "server/api/api_result_base.h"

// A request that describes the device and the player's progress to the server.
class APILogin : public APIBase {
protected:
    using APIBase::APIBase;

    void AddDescription();
};

struct APILoginByDevice : APILogin {
    APILoginByDevice();
};

// These two send the identity that the last sign-in stored.
struct APILoginByFacebook : APILogin {
    APILoginByFacebook();
};

struct APILoginByApple : APILogin {
    APILoginByApple();
};

struct APIUserSegments : APILogin {
    APIUserSegments();
};

struct APIUserSegmentsResult : APIResultBase {
    std::string userSegmentType;

protected:
    void ReadFields(const Json&) override { ReadData("type", userSegmentType); }
};

struct APIUpdatePlayerInfo : APIBase {
    APIUpdatePlayerInfo();
};

// Uploads the friends' ids that are waiting.
struct APIFriendFaceBookAdd : APIBase {
    APIFriendFaceBookAdd();
};
