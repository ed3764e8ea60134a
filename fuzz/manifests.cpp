// A downloaded list of files.
#include "content/files/remote_file_metas.h"

// TryParse must cope with whatever bytes come, none included: nothing here catches an exception.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)RemoteFileSystem::RemoteFileMetas::TryParse(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
