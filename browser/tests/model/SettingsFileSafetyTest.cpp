// The settings files on a bad disk: a file that exists but cannot be read, and
// a save that cannot be finished.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "browser/model/BoostIni.h"
#include "browser/model/IniFile.h"
#include "browser/model/IniSettings.h"
#include "browser/model/ListHeaderConfig.h"
#include "browser/model/ListHeaderItems.h"
#include "platform/testing/FileSizeLimit.h"
#include "platform/testing/TemporaryFolder.h"

namespace browser {
namespace {

using platform::testing::FileSizeLimit;
using platform::testing::ReadBytes;
using platform::testing::TemporaryFolder;
using platform::testing::WriteBytes;

std::size_t FilesIn(const std::string& folder) {
  return std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator());
}

TEST(SettingsFileSafety, SettingsFileThatExistsButCannotBeReadGivesWhatAnUnreadableFileGives) {
  TemporaryFolder dir;
  const std::string folder = dir.File("ini.txt");
  std::filesystem::create_directory(folder);
  // A folder in place of the file, and a file whose every read fails with an I/O error.
  for (const std::string& path : {folder, std::string("/proc/self/mem")}) {
    std::vector<std::string> messages;
    const auto tell = [&](const std::string& text) { messages.push_back(text); };

    const IniSettings settings(path, tell);
    EXPECT_EQ(settings.rFeed, IniSettings::kDefaultRFeed) << path;
    EXPECT_EQ(settings.toolNameAfter, "") << path;
    EXPECT_FALSE(SaveIniValue(path, "rFeed", "5000")) << path;

    BoostINI switches{1, 1, 1};
    EXPECT_FALSE(LoadBoostINI(switches, path)) << path;
    EXPECT_EQ(switches.openURL_misumi, 1) << path;

    ListHeaderConfig header(tell, path);
    EXPECT_TRUE(header.entries.empty()) << path;
    EXPECT_FALSE(header.Read()) << path;
    EXPECT_EQ(ShownListHeaderEntries(MakeListHeaderItems(header.entries)).size(), 0u) << path;

    EXPECT_TRUE(messages.empty()) << path;
  }
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST(SettingsFileSafety, SaveThatCannotBeFinishedLeavesTheOldFileWhole) {
  const std::string oldIni = "shoulder@:@80\r\nholderDia@:@200\r\ntoolNameAfter@:@ L@dLength@\r\n";
  const struct {
    const char* file;
    std::function<bool(const std::string&)> save;
  } saves[] = {
      {"ini.txt", [](const std::string& path) { return SaveIniValue(path, "rFeed", "5000"); }},
      {"bini.txt",
       [](const std::string& path) {
         return SaveBoostINIFile(BoostINI{0, 0, 0}, path);
       }},
      {"cindralHeader.txt",
       [](const std::string& path) {
         ListHeaderConfig header(nullptr, path);
         header.SetDefaults();
         return header.Write();
       }},
  };
  for (const auto& save : saves) {
    TemporaryFolder dir;
    const std::string path = dir.File(save.file);
    WriteBytes(path, oldIni);
    bool saved = true;
    {
      const FileSizeLimit limit(16);
      saved = save.save(path);
    }
    EXPECT_FALSE(saved) << save.file;
    EXPECT_EQ(ReadBytes(path), oldIni) << save.file;
    EXPECT_EQ(FilesIn(dir.File("")), 1u) << save.file << ": no temporary file is left";
  }
}

}  // namespace
}  // namespace browser
