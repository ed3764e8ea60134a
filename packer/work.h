#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "packer/source.h"

namespace packer {

/// Gathers faults from any thread, so that one run reports them all.
class Problems {
public:
    void Add(const ContentError& error);
    /// Runs the step, and notes its ContentError instead of letting it through.
    void Attempt(const std::function<void()>& step);
    /// Throws one ContentError with all of them, if there are any.
    void ThrowIfAny() const;

private:
    std::mutex mutex_;
    std::set<std::string> messages_;
};

/// Results of slow work, stored under a digest of everything that they depend on. Builds may share one folder.
class Cache {
public:
    explicit Cache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    bool Has(std::string_view inputs) const;
    std::string GetOrMake(std::string_view inputs, const std::function<std::string()>& make) const;

private:
    std::filesystem::path PathOf(std::string_view inputs) const;

    std::filesystem::path folder_;
};

std::string Digest(std::string_view bytes);

/// Calls `step` with each index below `count` on all cores, and passes on the first exception.
void ForEachInParallel(size_t count, const std::function<void(size_t)>& step);

/// Another process sees the old file or the new one, never a part.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace packer
