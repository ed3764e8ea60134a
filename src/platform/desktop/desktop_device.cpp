/*
 * Describes the computer as a game device and gives access to its clipboard and its handlers for
 * links and files. The description is gathered once, on first use, from the system, the locale
 * variables, the settings and a stored id. Clipboard and opening calls first ask whether there is
 * a real display, and without one they work in memory or just log.
 */
#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/strings.h"
#include "engine/io/settings.h"
#include "platform/desktop/storage.h"
#include "platform/device.h"

namespace platform {
namespace {

using namespace engine;

bool HasDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL returns null while its video part is not running, which counts as no display.
    return driver && std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
}

// "fr_CA.UTF-8" gives "fr", "CA" and more.
std::vector<std::string> LocaleParts() {
    // The order is the POSIX precedence, where LC_ALL overrides the others. A variable set to
    // empty text counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return Strings::SplitAny(value, "_.@");
    }
    // Describe reads the first part without a check, so the list needs at least one entry.
    return {""};
}

DeviceInfo Describe() {
    // Zeroed first, so that the names are empty strings if uname fails.
    utsname system{};
    ::uname(&system);
    const std::vector<std::string> locale = LocaleParts();
    // Only two-letter parts count as language and country. "fr_CA.UTF-8" gives "fr" and "CA",
    // while "C.UTF-8" gives "en" and no country, since "C" has one letter and "UTF-8" has five.
    return {
        .uniqueId = Strings::Replace(StateFile("device.json").GetOrCreateId("id"), "-", ""),
        .platformName = system.sysname,
        .type = "Desktop",
        .name = system.nodename,
        .model = Format("PC ({})", std::string_view(system.machine)),
        .operatingSystem = Format("{} {}", std::string_view(system.sysname), std::string_view(system.release)),
        .language = locale[0].size() == 2 ? locale[0] : "en",
        .country = locale.size() > 1 && locale[1].size() == 2 ? locale[1] : "",
        .memoryMegabytes = SDL_GetSystemRAM(),
        .processorCount = SDL_GetCPUCount(),
        .productName = Settings::Get("product_name"),
        .appIdentifier = Settings::Get("app_identifier"),
        .appVersion = VELMORA_VERSION,
        .buildCode = Settings::GetInt("build_code"),
    };
}

class DesktopDevice final : public Device {
public:
    DeviceInfo& Info() override {
        // Callers get a reference to the kept copy, so their changes stay, and settings changed
        // after the first call are not picked up.
        if (!info_) info_ = Describe();
        return *info_;
    }

    std::string Clipboard() override {
        if (!HasDisplay()) return clipboard_;
        // SDL hands over ownership of the text, which must go back through SDL_free. The returned
        // string is copied before the pointer frees it.
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return text ? text.get() : "";
    }

    void SetClipboard(std::string_view text) override {
        // Kept even with a display, and it also supplies the terminating zero that SDL needs and a
        // string_view may lack.
        clipboard_ = text;
        if (HasDisplay()) SDL_SetClipboardText(clipboard_.c_str());
    }

    bool OpenUrl(std::string_view url) override {
        // Addresses come from servers too, and the system would as readily run a local file.
        const bool allowed = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
        // Control characters such as a newline (10, below the space's 32) are refused. The
        // unsigned char matters: as signed values, UTF-8 bytes of 128 and above would be negative
        // and refused too.
        if (!allowed || std::ranges::any_of(url, [](unsigned char c) { return c < ' '; })) {
            Log::Warning(Format("Refusing to open \"{}\"", url));
            return false;
        }
        Log::Info(Format("Opening {}", url));
        return !HasDisplay() || SDL_OpenURL(std::string(url).c_str()) == 0;
    }

    bool OpenFile(std::string_view path) override {
        Log::Info(Format("Opening {}", path));
        const std::string url = "file://" + Strings::Replace(Strings::UrlEscape(path), "%2F", "/");
        return !HasDisplay() || SDL_OpenURL(url.c_str()) == 0;
    }

private:
    std::optional<DeviceInfo> info_;
    std::string clipboard_;
};

}  // namespace

std::unique_ptr<Device> Device::MakeDesktop() {
    return std::make_unique<DesktopDevice>();
}

}  // namespace platform
