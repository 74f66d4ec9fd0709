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

TEST(SettingsFileSafety, AKeyAppendedOnAFullDiskIsWrittenWholeOrNotAtAll) {
  // Every key but holderDia, whose line the load appends; once after a last line without
  // line end, which gets one first.
  const std::string keys =
      "shoulder@:@80\r\nholderLen@:@25\r\nzFeed@:@100\r\nrFeed@:@10000\r\nmaxData@:@1000\r\n"
      "toolNameAfter@:@ L@dLength@\r\nisOldFmtTl@:@0";
  const struct {
    std::string old;
    std::string appended;
  } files[] = {{keys + "\r\n", "holderDia@:@200\r\n"}, {keys, "\r\nholderDia@:@200\r\n"}};
  for (const auto& file : files) {
    // The disk fills at every byte of the new line, and once not at all.
    for (std::size_t room = 0; room <= file.appended.size(); ++room) {
      TemporaryFolder dir;
      const std::string path = dir.File("ini.txt");
      WriteBytes(path, file.old);
      {
        const FileSizeLimit limit(file.old.size() + room);
        const IniSettings settings(path, nullptr);
        EXPECT_EQ(settings.holderDia, IniSettings::kDefaultHolderDia);
      }
      const bool fits = room == file.appended.size();
      EXPECT_EQ(ReadBytes(path), fits ? file.old + file.appended : file.old) << "room for " << room;
      EXPECT_EQ(FilesIn(dir.File("")), 1u) << "room for " << room << ": no temporary file is left";
    }
  }
}

}  // namespace
}  // namespace browser
