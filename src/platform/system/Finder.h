// The Finder: what the desktop does with the files that an Apple event names.
#pragma once

#include <string>

#include "platform/Errors.h"
#include "platform/Types.h"

namespace platform {

struct AEDesc;

// The desktop's services. Each takes a URL, so no name is ever part of a command line.
class FinderService {
 public:
  virtual ~FinderService() = default;

  // With the default application; a folder in the file manager.
  virtual OSErr Open(const std::string& url) = 0;
  // Selects the item in a file manager's window. It fails where no file manager offers that.
  virtual OSErr Reveal(const std::string& url) = 0;
  virtual OSErr MoveToTrash(const std::string& url) = 0;
};

// Opens an address with the application that the desktop has for its scheme.
OSErr LSOpenURL(const std::string& url);

// Moves the item at an absolute path, with its companion, to the desktop's trash.
OSErr MoveToTrash(const std::string& path);

// Puts a borrowed service in the desktop's place, as tests do. Null brings the desktop back.
void SetFinderService(FinderService* service);

namespace internal {

FinderService& GetDesktopFinderService();

// Acts on every file of the list, and answers the first error.
OSErr HandleFinderEvent(OSType event_class, OSType event_id, const AEDesc& files);

}  // namespace internal
}  // namespace platform
