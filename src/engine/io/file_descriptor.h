#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <string_view>

namespace engine {

// An open file of the operating system, closed with its holder. False when opening failed; errno then says why.
class FileDescriptor {
public:
    FileDescriptor(std::string_view path, int flags, mode_t mode = 0666)
        : descriptor_(::open(std::string(path).c_str(), flags | O_CLOEXEC, mode)) {}
    ~FileDescriptor() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    explicit operator bool() const { return descriptor_ >= 0; }
    int Get() const { return descriptor_; }

private:
    int descriptor_;
};

}  // namespace engine
