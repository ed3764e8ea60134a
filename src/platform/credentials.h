#pragma once

#include <string>
#include <string_view>

#include "platform/service.h"

namespace platform {

// Tokens and other secrets, kept out of the save. The desktop form is a file that only its owner can read.
class Credentials : public Service<Credentials> {
public:
    // Empty when absent.
    virtual std::string Read(std::string_view name) const = 0;
    virtual void Write(std::string_view name, std::string_view secret) = 0;
    virtual void Erase(std::string_view name) = 0;

    static std::unique_ptr<Credentials> MakeDesktop();
};

}  // namespace platform
