#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"

namespace Vostrel {

// The developer file "cheat.txt" in the working folder: a switch on each line, found by the start of the line, with a
// value after a backslash; a line that ends in '*' is off. Read once, at the first question. A player's build has no
// such file reader: every question answers as if the file were absent.
class Cheat {
public:
    static bool Get(const std::string& key);
    static int Get(const std::string& key, int fallback);
    static float Get(const std::string& key, float fallback);
    static std::string Get(const std::string& key, const std::string& fallback);
    static std::string Get(const std::string& key, const char* fallback) { return Get(key, std::string(fallback)); }
    // The forms with a result: true only when a value was there (and, for numbers, read as other than the lowest
    // value). Named apart, as a number taken by value and one taken by reference cannot be told apart by a call.
    static bool TryGet(const std::string& key, int& result);
    static bool TryGet(const std::string& key, float& result);
    static bool TryGet(const std::string& key, std::optional<std::string>& result);

    static bool TmpBool() { return Get("tmp"); }
    static int TmpInt() { return Get("tmp", 0); }
    static std::string TmpString() { return Get("tmp", std::string()); }
    static float TmpFloat() { return Get("tmp", 0.0f); }

    static std::string Filepath();
    // Forgets what was read, so that a test can write the file anew.
    static void Forget();

    static inline std::optional<std::vector<std::string>> lines;
    static inline bool loadedData = false;
    static inline const engine::FreshStart::Keep atLaunch{lines, loadedData};
};

}  // namespace Vostrel

using Vostrel::Cheat;
