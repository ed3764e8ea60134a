#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/io/files.h"

// The key-value preferences, which hold the save. Reads and writes touch memory only; the end of each frame stores that
// frame's writes in one transaction, so there is nothing to flush and a wipe-and-rewrite cannot be torn. Until Open is
// called the values live in memory alone.
namespace engine::Prefs {

// A key that is absent, or holds another type, gives the fallback.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
// A flag is the int 1 or 0.
bool GetBool(std::string_view key, bool fallback = false);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void SetBool(std::string_view key, bool value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
// Sorted.
std::vector<std::string> Keys();
// The value as text whatever its type; empty when absent.
std::string Describe(std::string_view key);

// Another copy of the game holds the data folder.
class FolderInUse : public IoError {
public:
    using IoError::IoError;
};

// Loads the preferences of the data folder and holds that folder until Close. Throws FolderInUse, with a line fit for
// the log, when another copy of the game holds it. A save that fails its checks is set aside, and the newest good copy
// of it (one is kept at each launch and once a day) takes its place.
void Open();
// Stores what has changed. After a failure the changes are kept and tried again a little later.
void Commit();
// Commits, lets the folder go and forgets every value.
void Close();

enum class Trouble {
    // The file could not be read, and no good copy of it was found. It was kept under another name and the game starts
    // from an empty one.
    SetAside,
    // The disk is full or the folder read-only. Raised once, until a commit has succeeded again.
    CannotWrite,
    // The file was damaged. It was kept under another name, and the newest good copy, of RestoredCopyTicks, took its
    // place: what came after that copy is lost.
    Restored,
    // The file was found damaged as it was written. It was kept under another name and written anew from the values in
    // memory, so nothing was lost.
    Rewritten,
};
// Raised by Commit, with the path under which the damaged file was kept, or for CannotWrite that of the save.
Event<Trouble, const std::string&>& Troubled();
// When the copy that replaced a damaged save was last saved, in UTC ticks; 0 when none did.
std::int64_t RestoredCopyTicks();

// For fault tests, so that one that kills the game can tell which frames the save may hold. Open appends a line of JSON
// {"open": DIGEST} to the file, and each commit, before it stores, {"frame": N, "digest": DIGEST, "changed": {KEY:
// VALUE or null}}. The digest covers every key and value. Empty turns it off.
void SetJournal(const std::string& file);
// With a journal, each commit waits this long between its journal line and storing, so that a fault test can stop
// the game inside a commit.
void SetCommitPause(double seconds);
// Of the values in memory, as the journal writes it.
std::string Digest();

}  // namespace engine::Prefs
