#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/event.h"
#include "platform/service.h"

namespace platform {

// Where an installation came from, and invite links. On a desktop an invite link is a deep link, and the parameters of
// the link that launched the game are its attribution data.
class Attribution : public Service<Attribution> {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    // The first start of an installation raises onConversionData in a later frame; a later start through a link raises
    // onAppOpenAttribution.
    virtual void Start(std::string_view devKey, std::string_view appId) = 0;
    // `done` gets the link in a later frame.
    virtual void GenerateInviteLink(std::string_view templateId, const Parameters& parameters,
                                    engine::Callback<const std::string&> done) = 0;
    virtual void SendEvent(std::string_view name, const Parameters& parameters) = 0;

    // The data is the text of a JSON object; the failures carry an error text.
    engine::Event<const std::string&> onConversionData;
    engine::Event<const std::string&> onConversionDataFailure;
    engine::Event<const std::string&> onAppOpenAttribution;
    engine::Event<const std::string&> onAppOpenAttributionFailure;

    static std::unique_ptr<Attribution> MakeDesktop();
};

}  // namespace platform
