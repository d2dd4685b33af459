#include "client/gen/LogFile.h"

namespace frm {

CLogFile::CLogFile(const ostrel::ktl::gen::CFilePath& path, std::ios::openmode mode) : path_(path) {
  path_.CreateFile();
  open(path_.GetPlatformPath().CStr(), mode | std::ios::out);
}

}  // namespace frm
