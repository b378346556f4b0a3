// Replacing a file on disk: the new contents take the old file's place in one move, and a move
// that cannot happen leaves the old file as it was.
#include "storage/file_io.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_tree.h"

namespace plexara {
namespace {

using testing_support::ReadFileAt;
using testing_support::TempFolder;
using testing_support::TextBytes;
using testing_support::WriteFileAt;

TEST(FileReplacing, ReplacesAnExistingFileAndLeavesNoTemporaryFile) {
  TempFolder folder;
  const std::string path = folder.str() + "/page.pg";
  WriteFileAt(folder.str(), {"page.pg"}, TextBytes("old contents"));

  ASSERT_TRUE(ReplaceFileContents(path, TextBytes("new")).ok());
  EXPECT_EQ(ReadFileAt(path), TextBytes("new"));
  EXPECT_FALSE(std::filesystem::exists(path + ".saving"));

  // The move on its own, over an existing file.
  WriteFileAt(folder.str(), {"page.pg.saving"}, TextBytes("newer"));
  ASSERT_TRUE(MoveIntoPlace(path + ".saving", path));
  EXPECT_EQ(ReadFileAt(path), TextBytes("newer"));
  EXPECT_FALSE(std::filesystem::exists(path + ".saving"));
}

// Removing the old file before the move would lose it whenever the move then fails.
TEST(FileReplacing, AMoveThatCannotHappenKeepsTheOldFile) {
  TempFolder folder;
  const std::string path = folder.str() + "/page.pg";
  WriteFileAt(folder.str(), {"page.pg"}, TextBytes("old contents"));

  EXPECT_FALSE(MoveIntoPlace(folder.str() + "/absent.saving", path));
  EXPECT_EQ(ReadFileAt(path), TextBytes("old contents"));

  // A temporary name that cannot be created (a folder stands there): the old file stays too.
  std::filesystem::create_directory(path + ".saving");
  EXPECT_FALSE(ReplaceFileContents(path, TextBytes("new")).ok());
  EXPECT_EQ(ReadFileAt(path), TextBytes("old contents"));
}

}  // namespace
}  // namespace plexara
