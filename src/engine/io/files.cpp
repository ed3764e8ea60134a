/*
 * Wraps the system's file calls and turns failures reported through Fail into an IoError that
 * names the action and the path. Write and WriteCache fill a temporary file beside the target and
 * rename it over the target. DeleteLeftoverWrites later knows such files by their names, so the
 * name format in both writers and the parser in WriterOf must change together. Write, Append and
 * Move start with PrepareWrite, which counts the write for FailNthWrite and makes the folder; Copy
 * gets there through Write. The data and cache folders are shared state, filled in when first
 * asked for unless set before.
 */
#include "engine/io/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "engine/core/strings.h"
#include "engine/io/file_descriptor.h"

namespace engine::Files {
namespace {

namespace fs = std::filesystem;

// Empty means not chosen yet; DataFolder and CacheFolder then fill in the default.
std::string dataFolder;
std::string cacheFolder;
// The packer writes from several threads.
std::atomic<int> writesUntilFailure = 0;
// Keeps the temporary names of one process apart when several threads write; the process id in the
// name keeps processes apart.
std::atomic<unsigned> temporaryCount = 0;

[[noreturn]] void Fail(std::string_view action, std::string_view path, std::error_code error) {
    throw IoError(fmt::format("Cannot {} {}: {}", action, path, error.message()));
}

// Call it right after the failed system call, since a later call may overwrite errno.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

// An empty XDG_DATA_HOME counts as unset. With HOME=/home/u the result is
// /home/u/.local/share/velmora; without HOME it is relative to the current folder.
std::string DefaultDataFolder() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) return Join(dataHome, "velmora");
    const char* home = std::getenv("HOME");
    return Join(home ? home : ".", ".local/share/velmora");
}

std::string DefaultCacheFolder() {
    if (const char* cacheHome = std::getenv("XDG_CACHE_HOME"); cacheHome && *cacheHome) {
        return Join(cacheHome, "velmora");
    }
    const char* home = std::getenv("HOME");
    return Join(home ? home : ".", ".cache/velmora");
}

// Checks the descriptor here, so callers can pass one straight from opening it. `path` is just the
// name for the error: Write gives its target, not the temporary file.
void WriteAll(const FileDescriptor& file, std::string_view path, std::string_view bytes) {
    if (!file) Fail("write", path, LastError());
    while (!bytes.empty()) {
        // The system may take fewer bytes than offered: of 10 it may take 4, and the next round
        // offers the other 6. A call that a signal interrupted is repeated with the same bytes.
        const ssize_t written = ::write(file.Get(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) Fail("write", path, LastError());
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
}

void PrepareWrite(std::string_view file) {
    // Counted before the folder is made, so a simulated failure leaves the disk untouched.
    CountWrite(file);
    CreateFolder(Parent(file));
}

template <class Iterator>
std::vector<std::string> Entries(std::string_view folder, fs::file_type type) {
    std::vector<std::string> paths;
    std::error_code error;
    for (Iterator entry(folder, error); !error && entry != Iterator(); entry.increment(error)) {
        std::error_code vanished;
        // An entry that disappears during the walk has another type and is skipped. Links are
        // followed, so a link to a regular file counts as one.
        if (entry->status(vanished).type() == type) paths.push_back(entry->path().string());
    }
    // A missing folder also sets the error, but gives an empty list; a folder that exists and
    // cannot be listed throws.
    if (error && FolderExists(folder)) Fail("list", folder, error);
    std::sort(paths.begin(), paths.end());
    return paths;
}

// The process that named a temporary file as Write does ("NAME.<pid>-<count>.tmp"), or 0 for any other name.
pid_t WriterOf(const std::string& name) {
    constexpr std::string_view kEnd = ".tmp";
    if (!name.ends_with(kEnd)) return 0;
    const std::string_view stem = std::string_view(name).substr(0, name.size() - kEnd.size());
    // For "a.db.123-4.tmp" the stem is "a.db.123-4": the last dash stands before 4 and the last
    // dot ahead of it before 123, so the writer is 123.
    const size_t dash = stem.rfind('-');
    const size_t dot = stem.rfind('.', dash);
    if (dash == std::string_view::npos || dot == std::string_view::npos) return 0;
    const auto digits = [](std::string_view text) {
        return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    };
    const std::string_view pid = stem.substr(dot + 1, dash - dot - 1);
    // Nine digits at most keep the number within a 32-bit pid_t.
    if (!digits(pid) || !digits(stem.substr(dash + 1)) || pid.size() > 9) return 0;
    return static_cast<pid_t>(std::stol(std::string(pid)));
}

bool IsAlive(pid_t pid) {
    // Signal 0 sends nothing and just tests for the process. EPERM means that it exists but
    // belongs to another user.
    return pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM;
}

}  // namespace

const std::string& DataFolder() {
    if (dataFolder.empty()) SetDataFolder(DefaultDataFolder());
    return dataFolder;
}

void SetDataFolder(std::string_view folder) {
    CreateFolder(folder);
    // Stored as an absolute path, so a later change of the current folder does not move it. If
    // CreateFolder throws, the earlier folder stays set.
    dataFolder = fs::weakly_canonical(fs::absolute(folder)).string();
}

const std::string& CacheFolder() {
    if (cacheFolder.empty()) cacheFolder = DefaultCacheFolder();
    return cacheFolder;
}

void SetCacheFolder(std::string_view folder) {
    cacheFolder = folder;
}

std::string DataPath(std::string_view relative) {
    return JoinSafely(DataFolder(), relative);
}

std::string ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path().string();
}

std::string Join(std::string_view folder, std::string_view name) {
    // "a" and "b" give "a/b", "a/" and "b" give the same, and an empty folder gives "b" rather
    // than "/b".
    return fmt::format("{}{}{}", folder, folder.empty() || folder.ends_with('/') ? "" : "/", name);
}

std::string FileName(std::string_view path) {
    return fs::path(path).filename().string();
}

std::string FileNameWithoutExtension(std::string_view path) {
    return fs::path(path).stem().string();
}

std::string Extension(std::string_view path) {
    return fs::path(path).extension().string();
}

std::string Parent(std::string_view path) {
    return fs::path(path).parent_path().string();
}

// "a/b" and "./a" pass. "a/../b" is refused even though it would end up inside, and so is the
// empty path, which has no names.
bool IsSafeRelativePath(std::string_view path) {
    const bool hasDrive = path.size() > 1 && path[1] == ':';
    if (path.starts_with('/') || hasDrive) return false;
    if (std::ranges::any_of(path, [](unsigned char c) { return c < ' ' || c == '\\'; })) return false;
    const std::vector<std::string> names = Strings::Split(path, '/', Strings::Empties::Drop);
    // A path of nothing but dots is the folder itself, which a caller might go on to delete.
    return std::ranges::count(names, "..") == 0 && std::ranges::count(names, ".") < std::ssize(names);
}

std::string JoinSafely(std::string_view folder, std::string_view relative) {
    if (!IsSafeRelativePath(relative)) throw IoError(fmt::format("\"{}\" is not a path inside {}", relative, folder));
    return Join(folder, relative);
}

bool Exists(std::string_view file) {
    std::error_code error;
    return fs::is_regular_file(file, error);
}

bool FolderExists(std::string_view folder) {
    std::error_code error;
    return fs::is_directory(folder, error);
}

// Other failures give 0 as well, so 0 does not tell an empty file from an unreadable one.
int64_t Size(std::string_view file) {
    std::error_code error;
    const uintmax_t size = fs::file_size(file, error);
    return error ? 0 : static_cast<int64_t>(size);
}

int64_t FreeSpace(std::string_view folder) {
    std::error_code error;
    const fs::space_info space = fs::space(folder, error);
    if (error) Fail("measure", folder, error);
    return static_cast<int64_t>(space.available);
}

std::string Read(std::string_view file) {
    const FileDescriptor input(file, O_RDONLY);
    if (!input) Fail("read", file, LastError());
    std::string bytes;
    // The size is just a hint for the reservation. The loop reads until the end of the file, so
    // one that grows meanwhile is still read on.
    bytes.reserve(static_cast<size_t>(Size(file)));
    char chunk[1 << 16];
    while (const ssize_t count = ::read(input.Get(), chunk, sizeof chunk)) {
        if (count < 0 && errno != EINTR) Fail("read", file, LastError());
        if (count > 0) bytes.append(chunk, static_cast<size_t>(count));
    }
    return bytes;
}

std::optional<std::string> TryRead(std::string_view file) {
    try {
        return Read(file);
    } catch (const IoError&) {
        return {};
    }
}

void Write(std::string_view file, std::string_view bytes, Access access) {
    PrepareWrite(file);
    // Beside the target, because a rename replaces a file in one step only within one file system.
    const std::string temporary = fmt::format("{}.{}-{}.tmp", file, ::getpid(), temporaryCount++);
    try {
        // The mode is set at creation, so an OwnerOnly file is at no moment open to others, and
        // the rename carries the mode along.
        const FileDescriptor output(temporary, O_WRONLY | O_CREAT | O_EXCL, access == Access::OwnerOnly ? 0600 : 0666);
        WriteAll(output, file, bytes);
        // Synced before the rename; otherwise a power cut could leave the new name on contents
        // that never reached the disk.
        if (::fdatasync(output.Get()) != 0) Fail("write", file, LastError());
        if (::rename(temporary.c_str(), std::string(file).c_str()) != 0) Fail("write", file, LastError());
    } catch (const IoError&) {
        ::unlink(temporary.c_str());
        throw;
    }
}

bool WriteCache(std::string_view file, std::string_view bytes) {
    const std::string temporary = fmt::format("{}.{}-{}.tmp", file, ::getpid(), temporaryCount++);
    try {
        CreateFolder(Parent(file));
        // The descriptor is a temporary object, closed at the end of this statement and so before
        // the rename.
        WriteAll(FileDescriptor(temporary, O_WRONLY | O_CREAT | O_EXCL, 0666), file, bytes);
        if (::rename(temporary.c_str(), std::string(file).c_str()) == 0) return true;
    } catch (const IoError&) {
    }
    ::unlink(temporary.c_str());
    return false;
}

int DeleteLeftoverWrites(std::string_view folder) {
    int deleted = 0;
    std::error_code error;
    for (fs::recursive_directory_iterator it(fs::path(folder), error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        if (!it->is_regular_file(ignored)) continue;
        const pid_t writer = WriterOf(it->path().filename().string());
        // The test for a positive id comes first, because kill with 0 would address the caller's
        // own process group.
        if (writer > 0 && !IsAlive(writer) && fs::remove(it->path(), ignored)) ++deleted;
    }
    return deleted;
}

void Append(std::string_view file, std::string_view bytes) {
    PrepareWrite(file);
    WriteAll(FileDescriptor(file, O_WRONLY | O_CREAT | O_APPEND), file, bytes);
}

void Copy(std::string_view from, std::string_view to) {
    // The source is read whole into memory first, so a missing one fails before the target is
    // touched or the write counted.
    Write(to, Read(from));
}

void Move(std::string_view from, std::string_view to) {
    PrepareWrite(to);
    std::error_code error;
    // A rename does not cross file systems; such a move fails with an IoError.
    fs::rename(from, to, error);
    if (error) Fail("move", from, error);
}

void CreateFolder(std::string_view folder) {
    // Parent of a bare file name is empty, and such a file goes into the current folder.
    if (folder.empty()) return;
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) Fail("create", folder, error);
}

void Delete(std::string_view file) {
    std::error_code error;
    fs::remove(file, error);
    if (error) Fail("delete", file, error);
}

void DeleteFolder(std::string_view folder) {
    std::error_code error;
    fs::remove_all(folder, error);
    if (error) Fail("delete", folder, error);
}

std::vector<std::string> List(std::string_view folder, Depth depth) {
    return depth == Depth::Top ? Entries<fs::directory_iterator>(folder, fs::file_type::regular)
                               : Entries<fs::recursive_directory_iterator>(folder, fs::file_type::regular);
}

std::vector<std::string> ListFolders(std::string_view folder) {
    return Entries<fs::directory_iterator>(folder, fs::file_type::directory);
}

void FailNthWrite(int n) {
    writesUntilFailure = n;
}

void CountWrite(std::string_view file) {
    // After FailNthWrite(3) two writes take the count to 1, the third takes it to 0 and throws,
    // and later ones pass. The decrement is atomic, so one thread alone sees the 0.
    if (writesUntilFailure > 0 && --writesUntilFailure == 0) {
        Fail("write", file, std::make_error_code(std::errc::no_space_on_device));
    }
}

}  // namespace engine::Files
