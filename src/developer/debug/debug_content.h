#pragma once

#include <string>

// The debug runner reads a developer's own copy of a restaurant's content from the data folder. A developer build
// lays that copy out from the content that it was packed with, file by file where the copy has none, so that a
// developer's edits to it stay.
namespace DebugContent {

// The packed content beside the program.
std::string PackedFolder();
// Says what it could not find; the runner's load then names the file that it misses.
void LayOut(int restaurant, const std::string& packed = PackedFolder());

}  // namespace DebugContent
