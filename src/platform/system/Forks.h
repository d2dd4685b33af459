// Reading and writing the two forks of a file. The forks of an alias are those of its target.
// Threads may share an open fork: each call on it is done whole, and closing waits for the call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/Errors.h"
#include "platform/system/Files.h"

namespace platform {

enum class Fork : uint8_t { kData, kResource };

using Permission = uint8_t;
inline constexpr Permission kReadPermission = 1;
inline constexpr Permission kWritePermission = 2;
inline constexpr Permission kReadWritePermission = kReadPermission | kWritePermission;
// Added by a writer of a data fork who admits other such writers.
inline constexpr Permission kSharedPermission = 4;

enum class PositionMode : uint8_t { kFromStart = 1, kFromEnd, kFromMark };

// Names an open fork.
using ForkRefNum = int32_t;
inline constexpr ForkRefNum kNoFork = 0;

// A locked file refuses a writer with kPermissionErr, and a data fork that has a writer refuses
// another with kOpenForWritingErr. `fork_ref` is kNoFork after a failure. A child process has
// none of the forks that its parent has open, and keeps no writer's claim alive.
OSErr FSOpenFork(const FSRef& file, Fork fork, Permission permission, ForkRefNum& fork_ref);

// The changes to a resource fork are stored now, all of them or none.
OSErr FSCloseFork(ForkRefNum fork_ref);

// Both work at the mark, and move it. A short read gives kEndOfFileErr and the bytes that were
// left.
OSErr FSReadFork(ForkRefNum fork_ref, std::span<uint8_t> buffer, size_t& bytes_read);
OSErr FSWriteFork(ForkRefNum fork_ref, std::span<const uint8_t> bytes);

OSErr FSGetForkSize(ForkRefNum fork_ref, int64_t& size);
// Added bytes are zero; a mark beyond the new end moves to it.
OSErr FSSetForkSize(ForkRefNum fork_ref, int64_t size);

OSErr FSGetForkPosition(ForkRefNum fork_ref, int64_t& position);
// A position before the start gives kPositionErr and leaves the mark; one beyond the end gives
// kEndOfFileErr and moves it to the end.
OSErr FSSetForkPosition(ForkRefNum fork_ref, PositionMode mode, int64_t offset);

// Steps through the forks that a file has, from an index of 0: its data fork, then its resource
// fork if that holds anything. kNoMoreItemsErr comes after the last, and kNotAFileErr for a folder.
OSErr FSIterateForks(const FSRef& file, size_t& index, Fork& fork);

// Whole forks

OSErr FSReadWholeFork(const FSRef& file, Fork fork, std::vector<uint8_t>& bytes);
// Refuses as FSOpenFork does. A write that fails or is cut short leaves the old content whole.
OSErr FSReplaceFork(const FSRef& file, Fork fork, std::span<const uint8_t> bytes);

// The same for the data of a file at a path, which ReplaceFile creates when it is missing.
OSErr ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes);
OSErr ReplaceFile(const std::string& path, std::span<const uint8_t> bytes);

}  // namespace platform
