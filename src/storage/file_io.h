// Whole-file reading and safe replacing for the codecs. Paths are system code page strings, as
// the project stores them, so only the narrow C and C++ file functions are used.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "storage/result.h"

namespace plexara {

Result<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path);
// Puts a complete temporary file in place of path in one step of the file system, so an
// interruption leaves either the old file or the new one under path, never neither. On Windows
// the move replaces the old file and is written through to the disk before it returns; on
// failure the old file is untouched and the system's last error says why.
bool MoveIntoPlace(const std::string& temporary, const std::string& path);

// Writes the bytes to a temporary file beside path, reads them back, and only when they read back
// whole puts the file in place of path. When any step fails the old file is untouched and the
// temporary file is removed.
Result<void> ReplaceFileContents(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace plexara
