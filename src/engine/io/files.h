#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A file could not be read or written, or does not hold what it should.
class IoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file system. Paths are UTF-8 with forward slashes, and failures throw IoError unless said otherwise.
namespace Files {

// The folder of the save and the downloads, made on first use. Unless set, it is "velmora" in the user's data home.
const std::string& DataFolder();
void SetDataFolder(std::string_view folder);
// A path inside the data folder. Throws if `relative` would lead out of it.
std::string DataPath(std::string_view relative);
// The folder of what the game can make again, shared by every data folder. Unless set, it is "velmora" in the user's
// cache home. Made when first written to.
const std::string& CacheFolder();
void SetCacheFolder(std::string_view folder);
// The folder that holds the running program.
std::string ProgramFolder();

std::string Join(std::string_view folder, std::string_view name);
std::string FileName(std::string_view path);
std::string FileNameWithoutExtension(std::string_view path);
// With its dot; empty when there is none.
std::string Extension(std::string_view path);
std::string Parent(std::string_view path);
// Whether a name from outside (a manifest, an archive, a reply) stays below the folder that it is joined to.
bool IsSafeRelativePath(std::string_view path);
// Join for such a name. Throws unless it is safe.
std::string JoinSafely(std::string_view folder, std::string_view relative);

bool Exists(std::string_view file);
bool FolderExists(std::string_view folder);
// 0 for a missing file.
int64_t Size(std::string_view file);
int64_t FreeSpace(std::string_view folder);

std::string Read(std::string_view file);
std::optional<std::string> TryRead(std::string_view file);

enum class Access { Normal, OwnerOnly };
// Leaves the file wholly old or wholly new, whatever happens. Missing folders are made, here and below.
void Write(std::string_view file, std::string_view bytes, Access access = Access::Normal);
// For what can be made again: the file is wholly old or wholly new, but the write is not synced, is not counted as one
// of the game's, and a failure is no error. Says whether it was written.
bool WriteCache(std::string_view file, std::string_view bytes);
// Deletes, below the folder, the temporary files of writes that a process cut short by dying; a living process's are
// kept. Returns how many went. Never throws.
int DeleteLeftoverWrites(std::string_view folder);
void Append(std::string_view file, std::string_view bytes);
// Both replace a file at the target.
void Copy(std::string_view from, std::string_view to);
void Move(std::string_view from, std::string_view to);
void CreateFolder(std::string_view folder);
// Deleting what is not there is no error.
void Delete(std::string_view file);
void DeleteFolder(std::string_view folder);

enum class Depth { Top, Recursive };
// Whole paths, sorted. A missing folder is an empty one.
std::vector<std::string> List(std::string_view folder, Depth depth = Depth::Top);
std::vector<std::string> ListFolders(std::string_view folder);

// For tests: the nth write from now (1 is the next, 0 none) fails as on a full disk. Write, Append, Copy, Move and a
// commit of the preferences each count as one.
void FailNthWrite(int n);
// Counts one write, and throws if it is the one to fail. For code that writes by other means.
void CountWrite(std::string_view file);

}  // namespace Files
}  // namespace engine
