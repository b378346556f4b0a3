#include "storage/file_io.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>

#ifdef _WIN32
#include <windows.h>
#endif

namespace plexara {
namespace {

// Removes a temporary file that will not be used, keeping the system's last error of the step
// that failed: that is the reason the caller reports.
void DiscardTemporaryFile(const std::string& temporary) {
#ifdef _WIN32
  const DWORD error = GetLastError();
  DeleteFileA(temporary.c_str());
  SetLastError(error);
#else
  const int error = errno;
  std::remove(temporary.c_str());
  errno = error;
#endif
}

}  // namespace

Result<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return MakeError("cannot open " + path);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) return MakeError("cannot read " + path);
  return bytes;
}

bool MoveIntoPlace(const std::string& temporary, const std::string& path) {
#ifdef _WIN32
  // The C runtime's rename refuses an existing target; removing it first would leave the content
  // only in the temporary file if the rename never came.
  return MoveFileExA(temporary.c_str(), path.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
#else
  return std::rename(temporary.c_str(), path.c_str()) == 0;
#endif
}

Result<void> ReplaceFileContents(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  const std::string temporary = path + ".saving";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    if (!file) return MakeError("cannot create " + temporary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
      DiscardTemporaryFile(temporary);
      return MakeError("cannot write " + temporary);
    }
  }
  // What the disk gave back is what replaces the old file, so a short or damaged write never does.
  const auto written = ReadWholeFile(temporary);
  if (!written.ok() || written.value() != bytes) {
    DiscardTemporaryFile(temporary);
    return MakeError("cannot read back " + temporary);
  }
  if (!MoveIntoPlace(temporary, path)) {
    DiscardTemporaryFile(temporary);
    return MakeError("cannot replace " + path);
  }
  return Ok{};
}

}  // namespace plexara
