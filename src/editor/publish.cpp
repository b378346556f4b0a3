// The portable half of publishing: the burning program's argument, progress shared between threads,
// the folder copy and the single executable.
#include "editor/publish.h"

#include <algorithm>
#include <iterator>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <direct.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

#include "storage/ascii_case.h"
#include "storage/error_report.h"
#include "storage/file_io.h"
#include "storage/self_contained.h"

namespace plexara {
namespace {

constexpr std::string_view kTemporarySuffix = ".saving";

// File names on Windows are case-blind; elsewhere the bytes decide.
bool SamePath(std::string_view a, std::string_view b) {
#ifdef _WIN32
  return SameTextIgnoringCase(a, b);
#else
  return a == b;
#endif
}

#ifdef _WIN32

// Windows: the packer's native tree, and the narrow C runtime functions, whose paths are in the
// system code page.
class NativePublishFiles final : public TreeForwarding<PublishFileSystem> {
 public:
  NativePublishFiles() : TreeForwarding(NativeTreeFileSystem()) {}
  std::uint64_t FileSize(const std::string& path) override {
    struct _stat64 status {};
    if (_stat64(path.c_str(), &status) != 0 || (status.st_mode & _S_IFREG) == 0) return 0;
    return static_cast<std::uint64_t>(status.st_size);
  }
  bool RemoveFile(const std::string& path) override { return std::remove(path.c_str()) == 0; }
  bool RemoveFolder(const std::string& path) override { return _rmdir(path.c_str()) == 0; }
  void CopyAttributes(const std::string&, const std::string&) override {}
};

#else

// POSIX: plain descriptors, and on Linux the kernel's own copy between two files, which spares
// moving every byte through this process.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now; false when the data did not reach the file.
  bool Close() {
    const int fd = std::exchange(fd_, -1);
    return fd >= 0 && ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool ReadFully(int fd, void* dst, std::size_t size) {
  auto* bytes = static_cast<std::uint8_t*>(dst);
  while (size > 0) {
    const ssize_t got = ::read(fd, bytes, size);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    bytes += got;
    size -= static_cast<std::size_t>(got);
  }
  return true;
}

bool WriteFully(int fd, const void* src, std::size_t size) {
  const auto* bytes = static_cast<const std::uint8_t*>(src);
  while (size > 0) {
    const ssize_t put = ::write(fd, bytes, size);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    bytes += put;
    size -= static_cast<std::size_t>(put);
  }
  return true;
}

class DescriptorReader final : public TreeFileReader {
 public:
  DescriptorReader(int fd, std::uint64_t size) : fd_(fd), size_(size) {}
  std::uint64_t Size() const override { return size_; }
  bool Read(void* dst, std::size_t size) override { return ReadFully(fd_.get(), dst, size); }

 private:
  Descriptor fd_;
  std::uint64_t size_;
};

class DescriptorWriter final : public TreeFileWriter {
 public:
  explicit DescriptorWriter(int fd) : fd_(fd) {}
  bool Write(const void* src, std::size_t size) override {
    return fd_.valid() && WriteFully(fd_.get(), src, size);
  }
  bool Close() override { return fd_.Close(); }

 private:
  Descriptor fd_;
};

// A regular file opened for reading, with its size; -1 otherwise.
int OpenRegularFile(const std::string& path, std::uint64_t& size, mode_t* mode = nullptr) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat status {};
  // Only regular files: reading a pipe or device would block or never end.
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return -1;
  }
  size = static_cast<std::uint64_t>(status.st_size);
  if (mode != nullptr) *mode = status.st_mode & 07777;
  return fd;
}

// Folders go through the packer's native tree; files through descriptors of their own.
class NativePublishFiles final : public TreeForwarding<PublishFileSystem> {
 public:
  NativePublishFiles() : TreeForwarding(NativeTreeFileSystem()) {}
  std::unique_ptr<TreeFileReader> OpenForReading(const std::string& path) override {
    std::uint64_t size = 0;
    const int fd = OpenRegularFile(path, size);
    if (fd < 0) return nullptr;
    return std::make_unique<DescriptorReader>(fd, size);
  }
  std::unique_ptr<TreeFileWriter> CreateOrTruncate(const std::string& path) override {
    const int fd = CreateFile(path);
    if (fd < 0) return nullptr;
    return std::make_unique<DescriptorWriter>(fd);
  }
  std::uint64_t FileSize(const std::string& path) override {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return 0;
    return static_cast<std::uint64_t>(status.st_size);
  }
  CopyResult CopyContents(const std::string& from, const std::string& to,
                          const std::function<bool(std::uint64_t)>& advance) override {
    std::uint64_t size = 0;
    mode_t mode = 0;
    Descriptor in(OpenRegularFile(from, size, &mode));
    if (!in.valid()) return CopyResult::ReadFailed;
    // A new copy gets the permission bits of its original as it is made (less the umask, as cp
    // does).
    Descriptor out(CreateFile(to, mode));
    if (!out.valid()) return CopyResult::WriteFailed;
    std::uint64_t left = size;
#ifdef __linux__
    while (left > 0) {
      const std::size_t chunk =
          static_cast<std::size_t>(std::min<std::uint64_t>(left, kPackCopyChunkSize));
      const ssize_t copied = ::copy_file_range(in.get(), nullptr, out.get(), nullptr, chunk, 0);
      if (copied < 0 && errno == EINTR) continue;
      // Where the kernel cannot copy between these two files, the copy goes on through a buffer.
      if (copied < 0 && left == size &&
          (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)) {
        break;
      }
      if (copied < 0) return CopyResult::WriteFailed;
      if (copied == 0) return CopyResult::ReadFailed;  // the file shrank while it was copied
      left -= static_cast<std::uint64_t>(copied);
      if (!advance(static_cast<std::uint64_t>(copied))) return CopyResult::Stopped;
    }
#endif
    std::vector<std::uint8_t> buffer(
        static_cast<std::size_t>(std::min<std::uint64_t>(left, kPackCopyChunkSize)));
    while (left > 0) {
      const std::size_t chunk =
          static_cast<std::size_t>(std::min<std::uint64_t>(left, buffer.size()));
      if (!ReadFully(in.get(), buffer.data(), chunk)) return CopyResult::ReadFailed;
      if (!WriteFully(out.get(), buffer.data(), chunk)) return CopyResult::WriteFailed;
      left -= chunk;
      if (!advance(chunk)) return CopyResult::Stopped;
    }
    return out.Close() ? CopyResult::Done : CopyResult::WriteFailed;
  }
  bool RemoveFile(const std::string& path) override { return std::remove(path.c_str()) == 0; }
  bool RemoveFolder(const std::string& path) override { return ::rmdir(path.c_str()) == 0; }
  // The copy took its permission bits when it was made.
  void CopyAttributes(const std::string&, const std::string&) override {}

 private:
  static int CreateFile(const std::string& path, mode_t mode = 0666) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  }
};

#endif

PublishOutcome Failed(std::string path) {
  return {PublishOutcome::Status::Failed, std::move(path), CurrentErrorReporter().LastErrorCode()};
}

PublishOutcome Cancelled() { return {PublishOutcome::Status::Cancelled, {}, 0}; }

bool IsPackedPlayerName(std::string_view name, int depth) {
  return depth == 0 ? SameTextIgnoringCase(name, kPackExcludedFileName)
                    : name == kPackExcludedFileName;
}

std::uint64_t MeasureFolder(const std::string& folder, PublishKind kind, PublishFileSystem& fs,
                            int depth) {
  if (depth > kMaxPackedTreeDepth) return 0;
  Result<TreeFileSystem::Listing> listing = fs.ListFolder(folder);
  if (!listing) return 0;
  std::uint64_t bytes = 0;
  for (const std::string& name : listing.value().folders) {
    if (name != kPackExcludedFolderName)
      bytes += MeasureFolder(JoinTreePath(folder, name), kind, fs, depth + 1);
  }
  for (const std::string& name : listing.value().files) {
    // The copy leaves out any entry with the source folder's name, the packer only folders.
    if (kind == PublishKind::Folder ? name == kPackExcludedFolderName
                                    : IsPackedPlayerName(name, depth))
      continue;
    bytes += fs.FileSize(JoinTreePath(folder, name));
  }
  return bytes;
}

class FolderCopier {
 public:
  FolderCopier(std::string skipped, PublishProgress& progress, PublishFileSystem& fs)
      : skipped_(std::move(skipped)), progress_(progress), fs_(fs) {}

  PublishOutcome Copy(const std::string& source, const std::string& destination) {
    PublishOutcome outcome = CopyFolder(source, destination, 0);
    if (outcome.status != PublishOutcome::Status::Done) created_.Walk(fs_);
    return outcome;
  }

 private:
  PublishOutcome CopyFolder(const std::string& source, const std::string& destination, int depth) {
    // Deeper nesting is damaged or loops through links; the packer refuses it as well.
    if (depth > kMaxPackedTreeDepth) return Failed(source);
    Result<TreeFileSystem::Listing> listing = fs_.ListFolder(source);
    if (!listing) return Failed(source);
    for (const std::string& name : listing.value().folders) {
      const std::string from = JoinTreePath(source, name);
      if (name == kPackExcludedFolderName || SamePath(from, skipped_)) continue;
      const std::string to = JoinTreePath(destination, name);
      if (!fs_.FolderExists(to)) {
        if (!fs_.CreateFolder(to)) return Failed(to);
        created_.AddFolder(to);
      }
      PublishOutcome outcome = CopyFolder(from, to, depth + 1);
      if (outcome.status != PublishOutcome::Status::Done) return outcome;
    }
    for (const std::string& name : listing.value().files) {
      if (name == kPackExcludedFolderName) continue;
      PublishOutcome outcome =
          CopyFile(JoinTreePath(source, name), JoinTreePath(destination, name));
      if (outcome.status != PublishOutcome::Status::Done) return outcome;
    }
    return {};
  }

  PublishOutcome CopyFile(const std::string& from, const std::string& to) {
    if (!progress_.Advance(from, 0)) return Cancelled();
    // Listed before it exists, so a copy stopped halfway through the file removes it too.
    created_.AddFile(to);
    using CopyResult = PublishFileSystem::CopyResult;
    switch (fs_.CopyContents(from, to,
                             [&](std::uint64_t bytes) { return progress_.Advance(from, bytes); })) {
      case CopyResult::Done:
        break;
      case CopyResult::Stopped:
        return Cancelled();
      case CopyResult::ReadFailed:
        return Failed(from);
      case CopyResult::WriteFailed:
        return Failed(to);
    }
    fs_.CopyAttributes(from, to);
    return {};
  }

  std::string skipped_;
  PublishProgress& progress_;
  PublishFileSystem& fs_;
  TempCleanupList created_;
};

// An output stream over a file writer that remembers whether a write failed, so a failure can be
// told apart from one in reading what is packed.
class WriterStream final : public OutStream {
 public:
  explicit WriterStream(TreeFileWriter& writer) : writer_(writer) {}
  bool Write(const void* src, std::size_t size) override {
    if (!writer_.Write(src, size)) {
      failed_ = true;
      return false;
    }
    position_ += size;
    return true;
  }
  std::uint64_t Position() const override { return position_; }
  // Written once from start to end.
  bool Seek(std::uint64_t position) override { return position == position_; }
  bool failed() const { return failed_; }

 private:
  TreeFileWriter& writer_;
  std::uint64_t position_ = 0;
  bool failed_ = false;
};

// The file system as packing sees it while the single executable is written: without the output's
// temporary file, which lies inside the project folder when the author saves the executable there.
class HidingFileSystem final : public TreeForwarding<TreeFileSystem> {
 public:
  HidingFileSystem(TreeFileSystem& inner, const std::string& hidden)
      : TreeForwarding(inner), hidden_(hidden) {}
  Result<Listing> ListFolder(const std::string& folder) override {
    Result<Listing> listing = TreeForwarding::ListFolder(folder);
    if (listing) {
      std::erase_if(listing.value().files, [&](const std::string& name) {
        return SamePath(JoinTreePath(folder, name), hidden_);
      });
    }
    return listing;
  }

 private:
  const std::string& hidden_;
};

}  // namespace

namespace {

// A size as people read it: bytes up to a kilobyte, then KB, MB or GB with one decimal.
std::string PublishedSizeText(std::uint64_t bytes) {
  if (bytes < 1024) return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
  constexpr const char* kUnits[] = {"KB", "MB", "GB"};
  double size = static_cast<double>(bytes) / 1024.0;
  std::size_t unit = 0;
  while (size >= 1024.0 && unit + 1 < std::size(kUnits)) {
    size /= 1024.0;
    ++unit;
  }
  char text[32];
  std::snprintf(text, sizeof(text), "%.1f %s", size, kUnits[unit]);
  return text;
}

// The folder a file lies in; a drive's root keeps its backslash, since "C:" alone means the
// drive's current folder.
std::string FolderOfPublishedFile(const std::string& path) {
  const std::size_t cut = path.find_last_of("\\/");
  if (cut == std::string::npos) return {};
  return path.substr(0, cut == 2 && path[1] == ':' ? cut + 1 : cut);
}

}  // namespace

PublishedNotice NewFolderPublishedNotice(std::string_view destination, std::uint64_t bytes) {
  const std::string folder(destination);
  return {"The project was published to the new folder\r\n" + folder +
              "\r\n\r\nIt holds the player autorun.exe with autorun.inf and autorun.ico, the "
              "project in autorun.tgt and the content files: " +
              PublishedSizeText(bytes) + ".\r\n\r\nOpen the folder now?",
          folder};
}

PublishedNotice SingleExecutablePublishedNotice(std::string_view output, std::uint64_t bytes) {
  const std::string path(output);
  return {"The project was published as the single executable file\r\n" + path +
              "\r\n\r\nIt holds the player and the whole project, " + PublishedSizeText(bytes) +
              ", and runs on its own.\r\n\r\nOpen the folder that holds it now?",
          FolderOfPublishedFile(path)};
}

std::string BurnArgument(BurnMode mode, std::string_view projectFolder) {
  std::string argument = "\"";
  argument.push_back(static_cast<char>(mode));
  argument += projectFolder;
  argument.push_back('"');
  return argument;
}

void PublishProgress::SetTotal(std::uint64_t bytes) {
  const std::lock_guard lock(mutex_);
  state_.total = bytes;
}

bool PublishProgress::Advance(std::string_view file, std::uint64_t bytes) {
  {
    const std::lock_guard lock(mutex_);
    if (state_.file != file) state_.file.assign(file);
    state_.done += bytes;
  }
  return !cancelled_;
}

PublishProgress::State PublishProgress::Read() const {
  const std::lock_guard lock(mutex_);
  return state_;
}

PublishFileSystem& NativePublishFileSystem() {
  static NativePublishFiles fileSystem;
  return fileSystem;
}

std::uint64_t PublishFileSystem::FileSize(const std::string& path) {
  const std::unique_ptr<TreeFileReader> reader = OpenForReading(path);
  return reader ? reader->Size() : 0;
}

PublishFileSystem::CopyResult PublishFileSystem::CopyContents(
    const std::string& from, const std::string& to,
    const std::function<bool(std::uint64_t)>& advance) {
  const std::unique_ptr<TreeFileReader> reader = OpenForReading(from);
  if (!reader) return CopyResult::ReadFailed;
  const std::unique_ptr<TreeFileWriter> writer = CreateOrTruncate(to);
  if (!writer) return CopyResult::WriteFailed;
  std::vector<std::uint8_t> buffer(
      static_cast<std::size_t>(std::min<std::uint64_t>(reader->Size(), kPackCopyChunkSize)));
  for (std::uint64_t left = reader->Size(); left > 0;) {
    const std::size_t chunk =
        static_cast<std::size_t>(std::min<std::uint64_t>(left, buffer.size()));
    if (!reader->Read(buffer.data(), chunk)) return CopyResult::ReadFailed;
    if (!writer->Write(buffer.data(), chunk)) return CopyResult::WriteFailed;
    left -= chunk;
    if (!advance(chunk)) return CopyResult::Stopped;
  }
  return writer->Close() ? CopyResult::Done : CopyResult::WriteFailed;
}

std::uint64_t PublishedBytes(const std::string& folder, PublishKind kind, PublishFileSystem& fs) {
  return MeasureFolder(folder, kind, fs, 0);
}

PublishOutcome CopyProjectFolder(const std::string& source, const std::string& destination,
                                 PublishProgress& progress, PublishFileSystem& fs) {
  FolderCopier copier(destination, progress, fs);
  return copier.Copy(source, destination);
}

PublishOutcome WriteSingleExecutable(const std::string& playerPath,
                                     const std::string& projectFolder, const std::string& output,
                                     PublishProgress& progress, PublishFileSystem& fs) {
  const std::string temporary = output + std::string(kTemporarySuffix);
  std::unique_ptr<TreeFileWriter> writer = fs.CreateOrTruncate(temporary);
  if (!writer) return Failed(output);
  std::string current = playerPath;
  WriterStream out(*writer);
  HidingFileSystem packedFiles(fs, temporary);
  const Result<void> packed = AppendPackedTree(playerPath, projectFolder, out, packedFiles,
                                               [&](const std::string& path, std::uint64_t bytes) {
                                                 current = path;
                                                 return progress.Advance(path, bytes);
                                               });
  PublishOutcome outcome;
  if (progress.cancelled()) {
    outcome = Cancelled();
  } else if (!packed) {
    outcome = Failed(out.failed() ? output : current);
  } else if (!writer->Close()) {
    outcome = Failed(output);
  } else if (!MoveIntoPlace(temporary, output)) {
    outcome = Failed(output);
  }
  writer.reset();
  if (outcome.status != PublishOutcome::Status::Done) fs.RemoveFile(temporary);
  return outcome;
}

}  // namespace plexara
