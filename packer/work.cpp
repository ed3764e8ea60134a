/*
 * Helpers for a build that runs on many threads: collecting faults, reusing earlier results,
 * sharing out work and replacing files. Cache names each file by the digest of its inputs and
 * writes it through ReplaceFile, so builds that share a folder never read half a result.
 */
#include "packer/work.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <thread>

#include "engine/core/strings.h"
#include "engine/io/crypto.h"
#include "engine/io/files.h"

namespace packer {

namespace fs = std::filesystem;
using namespace engine;

void Problems::Add(const ContentError& error) {
    const std::lock_guard lock(mutex_);
    // The set sorts the messages and keeps equal ones once, so the report does not depend on
    // thread timing.
    messages_.insert(error.what());
}

void Problems::Attempt(const std::function<void()>& step) {
    try {
        step();
    } catch (const ContentError& error) {
        Add(error);
    }
}

void Problems::ThrowIfAny() const {
    // Takes no lock, so call it after the threads that add faults have finished.
    if (!messages_.empty()) throw ContentError(Strings::Join(messages_, "\n"));
}

fs::path Cache::PathOf(std::string_view inputs) const {
    return folder_ / Digest(inputs);
}

bool Cache::Has(std::string_view inputs) const {
    return fs::exists(PathOf(inputs));
}

std::string Cache::GetOrMake(std::string_view inputs, const std::function<std::string()>& make) const {
    const fs::path path = PathOf(inputs);
    // An empty file counts as absent, so an empty result is made again each time.
    if (auto stored = Files::TryRead(path.string()); stored && !stored->empty()) return std::move(*stored);
    std::string made = make();
    ReplaceFile(path, made);
    return made;
}

std::string Digest(std::string_view bytes) {
    return Strings::ToHex(Crypto::Sha1(bytes));
}

void ForEachInParallel(size_t count, const std::function<void(size_t)>& step) {
    std::atomic<size_t> next = 0;
    // hardware_concurrency may return 0, hence the minimum of one.
    std::vector<std::future<void>> workers(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            // The atomic increment gives each index to one worker. A step that throws ends its own
            // worker, while the others carry on.
            for (size_t index = next++; index < count; index = next++) step(index);
        });
    }
    for (auto& worker : workers) worker.get();
}

// Files::Write would also wait for the disk, which is too slow for hundreds of files that can be made again.
void ReplaceFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    // The random suffix keeps writers apart, and staying in the same folder lets the rename
    // replace the file in one step.
    const fs::path draft = file.string() + "." + Strings::ToHex(Crypto::RandomBytes(8));
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    // Closing first brings out errors from the final flush, so that the check below sees them.
    stream.close();
    if (!stream) {
        fs::remove(draft);
        throw IoError("cannot write " + file.string());
    }
    fs::rename(draft, file);
}

}  // namespace packer
