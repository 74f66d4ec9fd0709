#include "lumo/foundation/RemoveFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

using lumo::filesystem::Path;
using lumo::os::RemoveFile;

namespace {

TEST(RemoveFile, RemovesAFileAndTakesAMissingOneAsDone) {
  const auto folder = std::filesystem::temp_directory_path() / ("lumo-remove-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder / "full");
  std::ofstream(folder / "old.log") << "left over";
  std::ofstream(folder / "full" / "keep") << "x";

  EXPECT_EQ(RemoveFile(Path((folder / "old.log").string())), 0);
  EXPECT_FALSE(std::filesystem::exists(folder / "old.log"));
  EXPECT_EQ(RemoveFile(Path((folder / "old.log").string())), 0);
  EXPECT_EQ(RemoveFile(Path("")), 0);

  // A folder with something in it cannot be deleted: reported, not thrown.
  EXPECT_EQ(RemoveFile(Path((folder / "full").string())), 1);
  EXPECT_TRUE(std::filesystem::exists(folder / "full" / "keep"));
  std::filesystem::remove_all(folder);
}

}  // namespace
