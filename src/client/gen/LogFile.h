// A log: an output file stream that knows its path.
#pragma once

#include <fstream>

#include "client/gen/FilePath.h"

namespace frm {

class CLogFile : public std::ofstream {
 public:
  // Makes the file and its missing folders. What is written goes after what the file holds, unless
  // the mode says otherwise.
  explicit CLogFile(const ostrel::ktl::gen::CFilePath& path,
                    std::ios::openmode mode = std::ios::out | std::ios::app);

  const ostrel::ktl::gen::CFilePath& GetPath() const { return path_; }

 private:
  ostrel::ktl::gen::CFilePath path_;
};

}  // namespace frm
