#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "platform/service.h"

namespace platform {

struct ShareContent {
    std::string title;
    std::string text;
    // Paths of files in the data folder to attach.
    std::vector<std::string> files;
    // The app to hand it to, by its package id; empty lets the player choose.
    std::string targetApp;
};

// The system's share sheet. The desktop has no apps to share to: its form records each share in social.jsonl in the
// data folder and copies the text to the clipboard. No callback runs inside the call that it was given to.
class ShareSheet : public Service<ShareSheet> {
public:
    // True once the share was handed over.
    using Done = engine::Callback<bool>;

    virtual bool IsAppInstalled(std::string_view packageId) const = 0;
    virtual void Share(const ShareContent& content, Done done) = 0;

    static std::unique_ptr<ShareSheet> MakeDesktop();
};

}  // namespace platform
