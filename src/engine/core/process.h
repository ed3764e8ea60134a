#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the running program can tell about itself, for diagnostics.
namespace engine::Process {

// In bytes: all that it holds in memory, and what of the heap is in use.
std::int64_t ReservedMemory();
std::int64_t AllocatedMemory();

// The functions that led here, innermost first and beginning with this one. One without a symbol is its address.
std::vector<std::string> CallStack();

}  // namespace engine::Process
