#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "platform/service.h"

namespace platform {

struct DeviceInfo {
    // Random, and kept in the data folder: two folders are two devices.
    std::string uniqueId;
    // "Linux".
    std::string platformName;
    // "Desktop".
    std::string type;
    std::string name;
    std::string model;
    std::string operatingSystem;
    // Two letters each: "en", "US". The country may be empty.
    std::string language;
    std::string country;
    int memoryMegabytes = 0;
    int processorCount = 0;

    std::string productName;
    std::string appIdentifier;
    std::string appVersion;
    int buildCode = 0;
};

// The machine and the installed app. Without a display the desktop form keeps the clipboard to itself and opens
// nothing.
class Device : public Service<Device> {
public:
    // A test may change what it likes in the record.
    virtual DeviceInfo& Info() = 0;
    virtual std::string Clipboard() = 0;
    virtual void SetClipboard(std::string_view text) = 0;
    // Hands an http, https or mailto address to the system, and refuses any other kind.
    virtual bool OpenUrl(std::string_view url) = 0;
    // Opens a file of this machine in its default application. Never pass it a path from outside.
    virtual bool OpenFile(std::string_view path) = 0;

    // The deep link that the game was started with, or empty.
    std::string launchUrl;
    // A deep link that arrives while the game runs.
    engine::Event<const std::string&> onDeepLink;

    static std::unique_ptr<Device> MakeDesktop();
};

}  // namespace platform
