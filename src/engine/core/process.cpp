/*
 * Reads memory figures from the kernel and the C library's heap, and turns the return addresses of
 * the current stack into function names.
 */
#include "engine/core/process.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <memory>

#include "engine/core/log.h"

namespace engine::Process {
namespace {

constexpr int kMostFrames = 128;

std::string FunctionAt(void* address) {
    Dl_info symbol{};
    if (!dladdr(address, &symbol) || !symbol.dli_sname) return Format("{}", address);
    // The demangler allocates its result with malloc, hence `free`; it gives null for a plain C
    // name, which is then used as it stands.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(symbol.dli_sname, nullptr, nullptr, nullptr), std::free);
    const std::string name = readable ? readable.get() : symbol.dli_sname;
    // Drops the parameters: "engine::Run(int)" becomes "engine::Run".
    return name.substr(0, name.find('('));
}

}  // namespace

std::int64_t ReservedMemory() {
    std::int64_t mappedPages = 0;
    std::int64_t residentPages = 0;
    // The first two fields count pages; if the read fails, the result is 0.
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

std::int64_t AllocatedMemory() {
    const auto heap = mallinfo2();
    // Blocks mapped on their own are counted only in `hblkhd`.
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
}

std::vector<std::string> CallStack() {
    void* frames[kMostFrames];
    // On a deeper stack the outermost frames are left out.
    const int count = backtrace(frames, kMostFrames);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(FunctionAt(frames[i]));
    return names;
}

}  // namespace engine::Process
