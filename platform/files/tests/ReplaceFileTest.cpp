/*
 * Tests ReplaceFileContents in a temporary folder. A replacement keeps the permissions and leaves
 * only the target, and a link's target is replaced while the link stays. A write cut short by a
 * 64-byte size limit returns false with the old 200 bytes intact and no temporary file, and a
 * folder or a path in a missing folder is refused.
 */
#include "platform/files/ReplaceFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "platform/testing/FileSizeLimit.h"
#include "platform/testing/TemporaryFolder.h"

namespace platform::files {
namespace {

namespace fs = std::filesystem;

using platform::testing::ReadBytes;
using platform::testing::WriteBytes;

class ReplaceFileTest : public ::testing::Test {
 protected:
  static std::string Read(const fs::path& path) { return ReadBytes(path.string()); }
  static void Write(const fs::path& path, const std::string& bytes) { WriteBytes(path.string(), bytes); }
  // Counting the folder's entries shows whether a temporary file was left behind.
  std::size_t FilesInFolder() const {
    return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
  }

  platform::testing::TemporaryFolder temporary{"replace-file"};
  // Declared after temporary, so the reference binds to a folder that already exists.
  const fs::path& folder = temporary.Path();
};

TEST_F(ReplaceFileTest, ReplacesTheContentAndKeepsThePermissions) {
  const fs::path file = folder / "ini.txt";
  Write(file, "old content that is longer");
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(ReplaceFileContents(file.string(), "new"));
  EXPECT_EQ(Read(file), "new");
  EXPECT_EQ(fs::status(file).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(FilesInFolder(), 1u);

  ASSERT_TRUE(ReplaceFileContents((folder / "created.txt").string(), "first"));
  EXPECT_EQ(Read(folder / "created.txt"), "first");
}

TEST_F(ReplaceFileTest, LinkedFileIsReplacedAndTheLinkStays) {
  const fs::path target = folder / "target.txt";
  const fs::path link = folder / "link.txt";
  Write(target, "old");
  fs::create_symlink(target, link);
  ASSERT_TRUE(ReplaceFileContents(link.string(), "new"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Read(target), "new");
}

TEST_F(ReplaceFileTest, FailedWriteLeavesTheOldFileWholeAndNoTemporaryFile) {
  const fs::path file = folder / "bini.txt";
  const std::string old(200, 'o');
  Write(file, old);
  bool replaced = true;
  {
    // The limit lives only in this scope, so it is lifted before the file is read back.
    const platform::testing::FileSizeLimit limit(64);
    replaced = ReplaceFileContents(file.string(), std::string(1000, 'n'));
  }
  EXPECT_FALSE(replaced);
  EXPECT_EQ(Read(file), old);
  EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(ReplaceFileTest, FolderOrMissingFolderIsNotReplaced) {
  fs::create_directory(folder / "ini.txt");
  EXPECT_FALSE(ReplaceFileContents((folder / "ini.txt").string(), "x"));
  EXPECT_TRUE(fs::is_directory(folder / "ini.txt"));
  // Opening in a missing folder fails with an error other than EEXIST, so the call returns at
  // once.
  EXPECT_FALSE(ReplaceFileContents((folder / "missing" / "ini.txt").string(), "x"));
  EXPECT_EQ(FilesInFolder(), 1u);
}

}  // namespace
}  // namespace platform::files
