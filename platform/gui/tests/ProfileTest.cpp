/*
 * Tests the profile store, an ini-style file of sections and keys holding strings and integers.
 * OpenProfileFile selects the file used by later reads and writes. Before each test the fixture
 * deletes a test file under XDG_CONFIG_HOME and opens it; afterwards it reopens the shared
 * application profile. Reopening the file after writing is how the tests show that values reached
 * the disk.
 */
#include "platform/gui/Profile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace platform::gui {
namespace {

namespace fs = std::filesystem;

class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // XDG_CONFIG_HOME must be set for these tests.
    file = fs::path(std::getenv("XDG_CONFIG_HOME")) / "profile-test" / "profile.ini";
    // Removing the file first gives each test an empty profile; removing a file that does not
    // exist only returns false.
    fs::remove(file);
    OpenProfileFile(file);
  }
  void TearDown() override { OpenApplicationProfile("CindralTest", "gui-tests"); }
  fs::path file;
};

TEST_F(ProfileTest, WrittenEntriesReadBackAfterReopeningTheFile) {
  ASSERT_TRUE(WriteProfileString("WindowPlacement", "Dialog:102", "flags(1),showCmd(0)"));
  // A non-ASCII value must survive the round trip.
  ASSERT_TRUE(WriteProfileString("WindowPlacement", "Dialog:ABOUTBOX", "位置"));
  ASSERT_TRUE(WriteProfileInt("Settings", "count", -42));
  ASSERT_TRUE(fs::exists(file));

  OpenProfileFile(file);
  EXPECT_EQ(GetProfileString("WindowPlacement", "Dialog:102", ""), "flags(1),showCmd(0)");
  EXPECT_EQ(GetProfileString("WindowPlacement", "Dialog:ABOUTBOX", ""), "位置");
  EXPECT_EQ(GetProfileInt("Settings", "count", 0), -42);
}

TEST_F(ProfileTest, ValuesReadBackAsStoredWithoutExpandingVariables) {
  // Each value holds something an ini reader could alter: a dollar reference, backslashes, spaces
  // at the edges, or quotes. Each must come back byte for byte.
  const char* values[] = {"$HOME/tools", "${USER}", "\\\\server\\share$\\cat", " padded ", "a\"quoted\""};
  for (const char* value : values) {
    ASSERT_TRUE(WriteProfileString("Paths", "value", value)) << value;
    // Reopening on every pass makes the read come from the file on disk.
    OpenProfileFile(file);
    EXPECT_EQ(GetProfileString("Paths", "value", ""), value);
  }
}

TEST_F(ProfileTest, MissingEntriesGiveTheDefault) {
  ASSERT_TRUE(WriteProfileString("WindowPlacement", "Dialog:102", "x"));
  EXPECT_EQ(GetProfileString("WindowPlacement", "Dialog:103", "none"), "none");
  EXPECT_EQ(GetProfileString("Other", "Dialog:102", ""), "");
  EXPECT_EQ(GetProfileInt("Settings", "absent", 7), 7);
}

// After CloseProfile, writes fail and reads give the default. The value written earlier stays in
// the file and is seen again after reopening.
TEST_F(ProfileTest, WithoutAnOpenProfileReadsGiveDefaultsAndWritesFail) {
  ASSERT_TRUE(WriteProfileString("S", "e", "kept"));
  CloseProfile();
  EXPECT_FALSE(WriteProfileString("S", "e", "lost"));
  EXPECT_EQ(GetProfileString("S", "e", "default"), "default");
  OpenProfileFile(file);
  EXPECT_EQ(GetProfileString("S", "e", ""), "kept");
}

TEST_F(ProfileTest, ApplicationProfileLiesUnderTheVendorInTheUsersConfigFolder) {
  const fs::path config = std::getenv("XDG_CONFIG_HOME");
  EXPECT_EQ(ProfileFilePath("Velk", "CindralChecker"), config / "Velk" / "CindralChecker.ini");
  // An empty vendor puts the file directly in the config folder.
  EXPECT_EQ(ProfileFilePath("", "cindralVelk"), config / "cindralVelk.ini");

  OpenApplicationProfile("Velk", "profile-test-app");
  ASSERT_TRUE(WriteProfileString("WindowPlacement", "Dialog:102", "v"));
  EXPECT_TRUE(fs::exists(config / "Velk" / "profile-test-app.ini"));
}

}  // namespace
}  // namespace platform::gui
