/*
 * Tests how Path resolves known folders from the home folder and its user-dirs file. Each test
 * gets a temporary home, with HOME pointing at it and XDG_CONFIG_HOME unset, so the file read is
 * home/.config/user-dirs.dirs, which WriteUserDirs overwrites whole.
 */
#include "lumo/foundation/Path.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/testing/ScopedEnvironment.h"
#include "platform/testing/TemporaryFolder.h"

using lumo::filesystem::Path;

using platform::testing::ScopedEnvironment;
using platform::testing::TemporaryFolder;

namespace {

// A home folder of its own for each test.
class KnownFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    // ofstream creates no folders, so .config must exist before WriteUserDirs can write its file.
    std::filesystem::create_directories(home / ".config");
    environment.Set("HOME", home.c_str());
    environment.Set("XDG_CONFIG_HOME", nullptr);
  }
  void WriteUserDirs(const std::string& lines) { std::ofstream(home / ".config/user-dirs.dirs") << lines; }

  TemporaryFolder folder;
  const std::filesystem::path& home = folder.Path();
  ScopedEnvironment environment;
};

TEST_F(KnownFolders, CommonDocumentsIsThePublicFolderOfTheHome) {
  EXPECT_EQ(Path::GetCommonDocumentsFolder().Text(), home.string() + "/Public");
}

TEST_F(KnownFolders, CommonDocumentsFollowsTheUserDirsAndLosesItsTrailingSeparators) {
  WriteUserDirs(
      "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
      "XDG_PUBLICSHARE_DIR=\"$HOME/Shared files//\"\n");
  // GetShellFolder expands $HOME but keeps the separators; GetCommonDocumentsFolder then cuts the
  // trailing run, so "Shared files//" becomes "Shared files".
  EXPECT_EQ(Path::GetShellFolder("Common Documents").Text(), home.string() + "/Shared files//");
  EXPECT_EQ(Path::GetCommonDocumentsFolder().Text(), home.string() + "/Shared files");

  // An absolute value is taken as it stands, and the rewrite is picked up by the next call.
  WriteUserDirs("XDG_PUBLICSHARE_DIR=\"/srv/public\"\n");
  EXPECT_EQ(Path::GetCommonDocumentsFolder().Text(), "/srv/public");
}

TEST_F(KnownFolders, UnknownNameGivesAnEmptyPath) {
  // A name outside the known set gives an empty path, not an error.
  EXPECT_TRUE(Path::GetShellFolder("Common Pictures").IsEmpty());
}

}  // namespace
