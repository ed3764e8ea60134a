/*
 * Keeps named secrets in a single state file opened with owner-only access.
 */
#include "platform/credentials.h"
#include "platform/desktop/storage.h"

namespace platform {
namespace {

using namespace engine;

class DesktopCredentials final : public Credentials {
public:
    std::string Read(std::string_view name) const override { return file_.Get(name); }
    void Write(std::string_view name, std::string_view secret) override { file_.Set(name, secret); }
    // Erasing stores an empty value, which is why the store and the social network take an empty
    // Read to mean that nothing is saved.
    void Erase(std::string_view name) override { file_.Set(name, ""); }

private:
    StateFile file_{"credentials.json", Files::Access::OwnerOnly};
};

}  // namespace

std::unique_ptr<Credentials> Credentials::MakeDesktop() {
    return std::make_unique<DesktopCredentials>();
}

}  // namespace platform
