/*
 * Tests that RemoveFile returns 0 when the file is gone afterwards, including when it never
 * existed or the path is empty. It returns 1 when deletion fails, without throwing.
 */
#include "lumo/foundation/RemoveFile.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>

#include "platform/testing/TemporaryFolder.h"

using lumo::filesystem::Path;
using lumo::os::RemoveFile;

using platform::testing::TemporaryFolder;

namespace {

TEST(RemoveFile, RemovesAFileAndTakesAMissingOneAsDone) {
  const TemporaryFolder temporary;
  const std::filesystem::path& folder = temporary.Path();
  std::filesystem::create_directories(folder / "full");
  std::ofstream(folder / "old.log") << "left over";
  std::ofstream(folder / "full" / "keep") << "x";

  EXPECT_EQ(RemoveFile(Path((folder / "old.log").string())), 0);
  EXPECT_FALSE(std::filesystem::exists(folder / "old.log"));
  // A second call on the same path finds nothing and still returns 0.
  EXPECT_EQ(RemoveFile(Path((folder / "old.log").string())), 0);
  EXPECT_EQ(RemoveFile(Path("")), 0);

  // A folder with something in it cannot be deleted: reported, not thrown.
  EXPECT_EQ(RemoveFile(Path((folder / "full").string())), 1);
  // The failed deletion leaves the folder's contents in place.
  EXPECT_TRUE(std::filesystem::exists(folder / "full" / "keep"));
}

}  // namespace
