#include "foundation/system/SCLMapFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

bool SCLMapFile(const std::string& path, const void*& address, size_t& size) {
  address = nullptr;
  size = 0;
  if (!SCLCanMapFiles()) return false;
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (file < 0) return false;

  struct stat status;
  const size_t length = fstat(file, &status) == 0 ? static_cast<size_t>(status.st_size) : 0;
  const void* mapping = mmap(nullptr, length, PROT_READ, MAP_PRIVATE, file, 0);
  close(file);
  if (mapping == MAP_FAILED) return false;
  address = mapping;
  size = length;
  return true;
}

bool SCLUnmapFile(const void* address, size_t size) {
  return SCLCanMapFiles() && address && munmap(const_cast<void*>(address), size) == 0;
}
