/*
 * Replaces the phone's share sheet: it records what would be shared in a journal, puts the text on
 * the clipboard and reports success.
 */
#include "engine/io/files.h"
#include "platform/desktop/later.h"
#include "platform/desktop/storage.h"
#include "platform/device.h"
#include "platform/share_sheet.h"

namespace platform {
namespace {

using namespace engine;

class DesktopShareSheet final : public ShareSheet, public Object {
public:
    // No app counts as installed, whatever name is asked for.
    bool IsAppInstalled(std::string_view) const override { return false; }

    void Share(const ShareContent& content, Done done) override {
        Json files = Json::MakeArray();
        // Only the paths are recorded, not the contents; with two paths of which one exists, the
        // entry lists one.
        for (const std::string& file : content.files) {
            // A file that is not there is not attached, as a phone's sheet would drop it.
            if (Files::Exists(file)) files.Append(Json(file));
        }
        journal_.Add({{"event", "share"},
                      {"title", content.title},
                      {"text", content.text},
                      {"files", files},
                      {"target", content.targetApp}});
        // Only the text is copied; the title and files stay in the journal.
        Device::Get().SetClipboard(content.text);
        Later(this, [done] { done(true); });
    }

private:
    Journal journal_{"social.jsonl"};
};

}  // namespace

std::unique_ptr<ShareSheet> ShareSheet::MakeDesktop() {
    return std::make_unique<DesktopShareSheet>();
}

}  // namespace platform
