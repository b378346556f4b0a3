// Publishing the project folder, without windows: the burning program's argument, the copy of the
// project folder into a new folder, and the single executable (the player with the packed project
// appended). The editor runs the copying and packing on a worker thread: they tell how far they are
// through PublishProgress, which the progress window reads and cancels through, and they are
// silent, returning what failed for the window's thread to report.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "storage/packed_tree.h"
#include "storage/startup_context.h"

namespace plexara {

// The burning program beside the editor, and how it is started.
inline constexpr std::string_view kBurnProgramName = "Ustrell.exe";
inline constexpr std::string_view kBurnProgramVerb = "Open";
// A publish that cannot copy the player or another file, or cannot write its output.
inline constexpr int kCodePublishCopy = 1083;

enum class BurnMode : char { Disc = 'B', Image = 'I' };

// The burning program's one argument: a double quote, the mode's letter, the folder and a closing
// double quote, so the letter and the folder stand together inside one pair of quotes.
std::string BurnArgument(BurnMode mode, std::string_view projectFolder);

// The box that ends a publish that wrote files: what was written where, in how many bytes, and the
// question whether to open the folder that holds it.
struct PublishedNotice {
  std::string text;
  std::string folder;  // the folder to open: the new folder, or the one holding the executable
};
PublishedNotice NewFolderPublishedNotice(std::string_view destination, std::uint64_t bytes);
PublishedNotice SingleExecutablePublishedNotice(std::string_view output, std::uint64_t bytes);

// How far a publish is, shared by the worker that copies and the window that shows it. Every member
// may be called from either thread.
class PublishProgress {
 public:
  struct State {
    std::string file;  // the file being copied or packed
    std::uint64_t done = 0;
    std::uint64_t total = 0;
  };

  void SetTotal(std::uint64_t bytes);
  // The worker: `bytes` more of `file` were written. False once the publish was cancelled.
  bool Advance(std::string_view file, std::uint64_t bytes);
  void Cancel() { cancelled_ = true; }
  bool cancelled() const { return cancelled_; }
  State Read() const;

 private:
  mutable std::mutex mutex_;
  State state_;
  std::atomic<bool> cancelled_{false};
};

struct PublishOutcome {
  enum class Status : std::uint8_t { Done, Cancelled, Failed };
  Status status = Status::Done;
  std::string failedPath;         // Failed: the file or folder that could not be read or written
  unsigned long systemError = 0;  // Failed: the operating system's error number then
};

// What publishing needs from the file system beyond packing: sizes to measure progress by, file
// copies in chunks that can be stopped between them, removing what a stopped publish made, and
// giving a copied file the attributes of its original.
class PublishFileSystem : public TreeFileSystem, public FileRemover {
 public:
  enum class CopyResult : std::uint8_t { Done, Stopped, ReadFailed, WriteFailed };

  // The file's size; 0 when it cannot be read. The default opens it.
  virtual std::uint64_t FileSize(const std::string& path);
  // Copies the file into `to`, created or truncated, in chunks of at most kPackCopyChunkSize,
  // telling `advance` the bytes of each; when it returns false the copy stops there. The default
  // goes through OpenForReading and CreateOrTruncate.
  virtual CopyResult CopyContents(const std::string& from, const std::string& to,
                                  const std::function<bool(std::uint64_t bytes)>& advance);
  virtual void CopyAttributes(const std::string& from, const std::string& to) = 0;
};

// Hands the tree calls to another tree file system, so a file system that differs from it in a few
// calls overrides only those. `Interface` is TreeFileSystem or an interface built on it.
template <typename Interface>
class TreeForwarding : public Interface {
 public:
  explicit TreeForwarding(TreeFileSystem& inner) : inner_(inner) {}

  Result<TreeFileSystem::Listing> ListFolder(const std::string& folder) override {
    return inner_.ListFolder(folder);
  }
  bool FolderExists(const std::string& path) override { return inner_.FolderExists(path); }
  bool CreateFolder(const std::string& path) override { return inner_.CreateFolder(path); }
  std::unique_ptr<TreeFileReader> OpenForReading(const std::string& path) override {
    return inner_.OpenForReading(path);
  }
  std::unique_ptr<TreeFileWriter> CreateOrTruncate(const std::string& path) override {
    return inner_.CreateOrTruncate(path);
  }

 private:
  TreeFileSystem& inner_;
};

// The real file system. Where the platform copies a file inside the kernel, copies go that way.
// Attributes: a POSIX copy is made with its original's permission bits; on Windows the editor's
// own file system carries the attribute flags.
PublishFileSystem& NativePublishFileSystem();

// The bytes a publish of the folder writes for its files, to measure progress against: the files
// the folder copy takes, or those the packer takes (it leaves out only folders named
// "AutoRunSource", and the player copies).
enum class PublishKind : std::uint8_t { Folder, Packed };
std::uint64_t PublishedBytes(const std::string& folder, PublishKind kind, PublishFileSystem& fs);

// Copies every entry of `source` into the existing folder `destination`, folders and files of every
// attribute, replacing files that exist there, and leaves out every entry named exactly
// "AutoRunSource" at every depth. The destination itself is never copied into itself when it lies
// inside the source. A failure or a cancel removes again everything this copy created.
PublishOutcome CopyProjectFolder(const std::string& source, const std::string& destination,
                                 PublishProgress& progress,
                                 PublishFileSystem& fs = NativePublishFileSystem());

// Writes `output`: the player's bytes, the packed tree of the project folder, and the int32
// position where the tree starts. It is written beside `output` under a temporary name that
// replaces `output` only when complete; a failure or a cancel removes it and leaves any earlier
// `output` as it was.
PublishOutcome WriteSingleExecutable(const std::string& playerPath,
                                     const std::string& projectFolder, const std::string& output,
                                     PublishProgress& progress,
                                     PublishFileSystem& fs = NativePublishFileSystem());

}  // namespace plexara
