#pragma once

#include "engine/engine.h"
#include "engine/net/http.h"

// A request to the game server: an endpoint path and a form. A request class only fills these in its constructor, so
// it can be passed and kept as a plain APIBase.
class APIBase {
public:
    const std::string& protocol() const { return protocol_; }
    const HttpForm& GetPostData() const { return data; }

    void SetTimeStart();
    float GetTimeElapsed() const;

    bool NeedAuthenticate = true;

protected:
    // Begins the form with the fields of InitPostData.
    explicit APIBase(std::string protocol);

    void AddUserInfoParams();
    void AddField(std::string_view name, std::string_view value) { data.Add(name, value); }
    void AddField(std::string_view name, int64_t value) { data.Add(name, value); }

    HttpForm data;

private:
    void InitPostData();

    std::string protocol_;
    float time_start = 0;
};
