// Publishing without windows: the burning program's argument, the copy of a project folder (never
// any "AutoRunSource", never into itself), the single executable's layout, and stopped publishes
// that leave nothing behind.
#include "editor/publish.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "storage/byte_stream.h"
#include "storage/self_contained.h"
#include "support/temp_tree.h"

namespace plexara {
namespace {

using namespace testing_support;  // the temp-tree helpers

TEST(Publish, BurnArgumentQuotesTheLetterWithTheFolder) {
  struct Case {
    BurnMode mode;
    std::string folder;
    std::string argument;
  };
  const Case cases[] = {
      {BurnMode::Disc, "C:\\Discs\\My Menu", "\"BC:\\Discs\\My Menu\""},
      {BurnMode::Image, "D:\\x", "\"ID:\\x\""},
      {BurnMode::Disc, "", "\"B\""},
  };
  for (const Case& c : cases) EXPECT_EQ(BurnArgument(c.mode, c.folder), c.argument) << c.folder;
}

// The box that ends a publish names what was written where, with its size, and the folder to open.
TEST(Publish, NoticesSayWhatWasWrittenWhereAndWhichFolderToOpen) {
  struct Case {
    PublishedNotice notice;
    std::string shows;
    std::string folder;
  };
  const Case cases[] = {
      {NewFolderPublishedNotice("D:\\Out\\Menu", 1), "new folder\r\nD:\\Out\\Menu\r\n",
       "D:\\Out\\Menu"},
      {NewFolderPublishedNotice("D:\\Out\\Menu", 1023), "files: 1023 bytes.", "D:\\Out\\Menu"},
      {SingleExecutablePublishedNotice("D:\\Out\\menu.exe", 1536), "file\r\nD:\\Out\\menu.exe\r\n",
       "D:\\Out"},
      {SingleExecutablePublishedNotice("D:\\Out\\menu.exe", 5u << 20), "project, 5.0 MB,",
       "D:\\Out"},
      {SingleExecutablePublishedNotice("D:\\menu.exe", 3u << 30), "project, 3.0 GB,", "D:\\"},
  };
  for (const Case& c : cases) {
    EXPECT_NE(c.notice.text.find(c.shows), std::string::npos) << c.notice.text;
    EXPECT_NE(c.notice.text.find("now?"), std::string::npos) << c.notice.text;
    EXPECT_EQ(c.notice.folder, c.folder);
  }
  EXPECT_NE(SingleExecutablePublishedNotice("x\\m.exe", 1536).text.find("1.5 KB"), std::string::npos);
}

// A project folder with source folders at several depths, a file with the source folder's name, a
// name that differs only in letter case (content, kept), and a large file copied in chunks.
void BuildProject(const std::string& root) {
  Bytes big(kPackCopyChunkSize * 2 + 17);
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i * 13 + i / 509);
  WriteFileAt(root, {"autorun.exe"}, TextBytes("player"));
  WriteFileAt(root, {"autorun.tgt"}, TextBytes("target"));
  WriteFileAt(root, {"AutoRunSource", "AutoRun.src"}, TextBytes("source"));
  WriteFileAt(root, {"AutoRunSource", "Main.pg"}, TextBytes("page"));
  WriteFileAt(root, {"media", "big.bin"}, big);
  WriteFileAt(root, {"media", "clips", "AutoRunSource", "Main.pg"}, TextBytes("nested source"));
  WriteFileAt(root, {"media", "AutoRunSource"}, TextBytes("a file with the name"));
  // In another folder: names that differ only in case cannot stand side by side on Windows.
  WriteFileAt(root, {"docs", "autorunsource", "kept.txt"}, TextBytes("content"));
  WriteFileAt(root, {"docs", "readme.txt"}, TextBytes("read me"));
}

bool NamesSourceFolder(const std::string& relative) {
  const std::string separator(1, kTreePathSeparator);
  return (separator + relative + separator).find(separator + "AutoRunSource" + separator) !=
         std::string::npos;
}

TEST(Publish, FolderCopyLeavesOutEverySourceFolderAndNeverCopiesIntoItself) {
  TempFolder temp;
  const std::string project = temp.Sub("project");
  BuildProject(project);
  TreeMap expected = Snapshot(project);
  std::erase_if(expected, [](const auto& entry) { return NamesSourceFolder(entry.first); });
  ASSERT_TRUE(expected.contains(JoinTreePath("docs", "autorunsource")));

  // Published into a folder inside the project itself: that folder is not copied again.
  const std::string destination = JoinTreePath(project, "published");
  ASSERT_TRUE(Fs().CreateFolder(destination));
  PublishProgress progress;
  const std::uint64_t total =
      PublishedBytes(project, PublishKind::Folder, NativePublishFileSystem());
  progress.SetTotal(total);
  // The packer takes the file named like the source folder but not the player at the root.
  EXPECT_EQ(PublishedBytes(project, PublishKind::Packed, NativePublishFileSystem()),
            total - TextBytes("player").size() + TextBytes("a file with the name").size());
  const PublishOutcome outcome = CopyProjectFolder(project, destination, progress);
  ASSERT_EQ(outcome.status, PublishOutcome::Status::Done) << outcome.failedPath;
  EXPECT_EQ(Snapshot(destination), expected);
  const PublishProgress::State state = progress.Read();
  EXPECT_EQ(state.done, total);
  EXPECT_EQ(state.total, total);

  // A second publish into the same folder replaces the files it finds there.
  WriteFileAt(project, {"autorun.tgt"}, TextBytes("newer target"));
  PublishProgress again;
  ASSERT_EQ(CopyProjectFolder(project, destination, again).status, PublishOutcome::Status::Done);
  EXPECT_EQ(ReadFileAt(JoinTreePath(destination, "autorun.tgt")), TextBytes("newer target"));
}

TEST(Publish, SingleExecutableEndsWithThePositionOfItsPackedTree) {
  TempFolder temp;
  const std::string project = temp.Sub("project");
  BuildProject(project);
  const std::string player = JoinTreePath(project, "autorun.exe");
  const std::string output = JoinTreePath(temp.Sub("out"), "menu.exe");
  PublishProgress progress;
  ASSERT_EQ(WriteSingleExecutable(player, project, output, progress).status,
            PublishOutcome::Status::Done);
  const Bytes bytes = ReadFileAt(output);
  ASSERT_GT(bytes.size(), 4u);
  MemoryInStream in(bytes);
  std::int32_t position = 0;
  ASSERT_TRUE(in.Seek(bytes.size() - 4) && ReadInt32(in, position));
  EXPECT_EQ(position, static_cast<std::int32_t>(TextBytes("player").size()));
  ASSERT_TRUE(in.Seek(static_cast<std::uint64_t>(position)));
  EXPECT_TRUE(PackedTreeEndsAt(in, bytes.size() - 4));
  EXPECT_EQ(Children(temp.path() / "out"), std::vector<std::string>{"menu.exe"});

  // Saved inside the project folder, the executable does not pack its own unfinished self.
  const std::string inside = JoinTreePath(project, "menu.exe");
  PublishProgress again;
  ASSERT_EQ(WriteSingleExecutable(player, project, inside, again).status,
            PublishOutcome::Status::Done);
  EXPECT_EQ(ReadFileAt(inside), bytes);
}

// The real file system, stopping a publish the way a case asks: the progress is cancelled (as the
// window's thread would) when the n-th file is opened or when a named file is first read, or every
// write fails once n files were created.
class StoppingFileSystem final : public PublishFileSystem {
 public:
  struct Stop {
    int cancelAtOpen = -1;
    std::string cancelInFile;
    int failWritesAfter = -1;
  };
  StoppingFileSystem(Stop stop, PublishProgress& progress)
      : stop_(std::move(stop)), progress_(progress) {}

  Result<Listing> ListFolder(const std::string& folder) override {
    return native().ListFolder(folder);
  }
  bool FolderExists(const std::string& path) override { return native().FolderExists(path); }
  bool CreateFolder(const std::string& path) override { return native().CreateFolder(path); }
  std::unique_ptr<TreeFileReader> OpenForReading(const std::string& path) override {
    if (++opened_ == stop_.cancelAtOpen) progress_.Cancel();
    std::unique_ptr<TreeFileReader> reader = native().OpenForReading(path);
    if (!reader || stop_.cancelInFile.empty() || !path.ends_with(stop_.cancelInFile)) return reader;
    return std::make_unique<CancellingReader>(std::move(reader), progress_);
  }
  std::unique_ptr<TreeFileWriter> CreateOrTruncate(const std::string& path) override {
    std::unique_ptr<TreeFileWriter> writer = native().CreateOrTruncate(path);
    if (!writer || stop_.failWritesAfter < 0 || created_++ < stop_.failWritesAfter) return writer;
    return std::make_unique<RefusingWriter>(std::move(writer));
  }
  bool RemoveFile(const std::string& path) override { return native().RemoveFile(path); }
  bool RemoveFolder(const std::string& path) override { return native().RemoveFolder(path); }
  void CopyAttributes(const std::string& from, const std::string& to) override {
    native().CopyAttributes(from, to);
  }

 private:
  class CancellingReader final : public TreeFileReader {
   public:
    CancellingReader(std::unique_ptr<TreeFileReader> inner, PublishProgress& progress)
        : inner_(std::move(inner)), progress_(progress) {}
    std::uint64_t Size() const override { return inner_->Size(); }
    bool Read(void* dst, std::size_t size) override {
      progress_.Cancel();
      return inner_->Read(dst, size);
    }

   private:
    std::unique_ptr<TreeFileReader> inner_;
    PublishProgress& progress_;
  };
  class RefusingWriter final : public TreeFileWriter {
   public:
    explicit RefusingWriter(std::unique_ptr<TreeFileWriter> inner) : inner_(std::move(inner)) {}
    bool Write(const void*, std::size_t) override { return false; }
    bool Close() override { return inner_->Close(); }

   private:
    std::unique_ptr<TreeFileWriter> inner_;
  };

  static PublishFileSystem& native() { return NativePublishFileSystem(); }
  Stop stop_;
  PublishProgress& progress_;
  int opened_ = 0;
  int created_ = 0;
};

TEST(Publish, StoppedPublishesLeaveNothingBehind) {
  using Status = PublishOutcome::Status;
  struct Case {
    const char* name;
    StoppingFileSystem::Stop folderStop;
    StoppingFileSystem::Stop executableStop;
    Status status;
  };
  const Case cases[] = {
      {"cancelled at the third file", {.cancelAtOpen = 3}, {.cancelAtOpen = 3}, Status::Cancelled},
      {"cancelled inside a large file",
       {.cancelInFile = "big.bin"},
       {.cancelInFile = "big.bin"},
       Status::Cancelled},
      {"writing fails", {.failWritesAfter = 2}, {.failWritesAfter = 0}, Status::Failed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder temp;
    const std::string project = temp.Sub("project");
    BuildProject(project);

    const std::string destination = temp.Sub("published");
    PublishProgress folderProgress;
    StoppingFileSystem folderFs(c.folderStop, folderProgress);
    const PublishOutcome copied = CopyProjectFolder(project, destination, folderProgress, folderFs);
    EXPECT_EQ(copied.status, c.status);
    if (c.status == Status::Failed) {
      EXPECT_TRUE(copied.failedPath.starts_with(destination)) << copied.failedPath;
    }
    EXPECT_TRUE(Children(destination).empty()) << "the stopped copy left files behind";

    // The single executable: an earlier one of that name stays as it was, and no temporary file.
    const std::string outputFolder = temp.Sub("out");
    WriteFileAt(outputFolder, {"menu.exe"}, TextBytes("an earlier publish"));
    const std::string output = JoinTreePath(outputFolder, "menu.exe");
    PublishProgress exeProgress;
    StoppingFileSystem exeFs(c.executableStop, exeProgress);
    const PublishOutcome written = WriteSingleExecutable(JoinTreePath(project, "autorun.exe"),
                                                         project, output, exeProgress, exeFs);
    EXPECT_EQ(written.status, c.status);
    if (c.status == Status::Failed) {
      EXPECT_EQ(written.failedPath, output);
    }
    EXPECT_EQ(Children(temp.path() / "out"), std::vector<std::string>{"menu.exe"});
    EXPECT_EQ(ReadFileAt(output), TextBytes("an earlier publish"));
  }
}

}  // namespace
}  // namespace plexara
