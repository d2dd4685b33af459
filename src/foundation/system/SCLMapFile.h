// Whole files, mapped read-only into memory.
#pragma once

#include <cstddef>
#include <string>

constexpr bool SCLCanMapFiles() { return true; }

// The path is UTF-8. A failure, which an empty file is too, gives null and size 0.
bool SCLMapFile(const std::string& path, const void*& address, size_t& size);
bool SCLUnmapFile(const void* address, size_t size);
