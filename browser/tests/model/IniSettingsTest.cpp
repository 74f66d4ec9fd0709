/*
 * Tests the key@:@value settings file: creation with eight default lines ending in CRLF, numbers
 * read as strtol reads them, the two messages and early stop on a bad number, later lines
 * overriding earlier ones, missing keys appended, text stored in CP932, and SaveIniValue replacing
 * or appending a key's line. The fixture writes raw bytes to ini.txt in a temporary folder and
 * builds IniSettings on it, collecting every message it shows. A load can rewrite the file, so
 * tests compare the file's bytes afterwards.
 */
#include "browser/model/IniSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "browser/model/IniFile.h"
#include "browser/model/SettingsPaths.h"
#include "platform/testing/TemporaryFolder.h"

namespace browser {
namespace {

using platform::testing::ReadBytes;
using platform::testing::TemporaryFolder;
using platform::testing::WriteBytes;

class IniSettingsTest : public ::testing::Test {
 protected:
  // Building IniSettings after the write may append missing keys to the file.
  IniSettings LoadFrom(const std::string& bytes) {
    WriteBytes(path, bytes);
    return Make();
  }
  IniSettings Make() {
    // Each message text is kept in order, so tests can compare the whole sequence.
    return IniSettings(path, [this](const std::string& text) { messages.push_back(text); });
  }

  TemporaryFolder dir;
  std::string path = dir.File("ini.txt");
  std::vector<std::string> messages;
};

// Its first line, "shoulder@:@80\r\n", is 15 bytes long, which is why one test uses substr(15) to
// replace just that line.
const std::string kDefaultFile =
    "shoulder@:@80\r\nholderDia@:@200\r\nholderLen@:@25\r\nzFeed@:@100\r\nrFeed@:@10000\r\n"
    "maxData@:@1000\r\nisOldFmtTl@:@0\r\ntoolNameAfter@:@\r\n";

TEST_F(IniSettingsTest, MissingFileIsCreatedWithTheEightDefaultLines) {
  const IniSettings settings = Make();
  EXPECT_EQ(ReadBytes(path), kDefaultFile);
  EXPECT_EQ(settings.shoulder, 80);
  EXPECT_EQ(settings.holderDia, 200);
  EXPECT_EQ(settings.holderLen, 25);
  EXPECT_EQ(settings.zFeed, 100);
  EXPECT_EQ(settings.rFeed, 10000);
  EXPECT_EQ(settings.maxData, 1000);
  EXPECT_EQ(settings.isOldFmtTl, 0);
  EXPECT_EQ(settings.toolNameAfter, "");
  EXPECT_TRUE(messages.empty());
}

// A leading blank or plus sign is accepted, an empty value reads as 0, and a value beyond int is
// clamped to 2147483647.
TEST_F(IniSettingsTest, ReadsWholeNumbersTheWayStrtolDoes) {
  const struct {
    const char* line;
    int shoulder;
  } cases[] = {
      {"shoulder@:@ 80", 80},
      {"shoulder@:@+80", 80},
      {"shoulder@:@-5", -5},
      {"shoulder@:@", 0},
      {"shoulder@:@99999999999", 2147483647},
  };
  for (const auto& c : cases) {
    // The case's line takes the place of the default shoulder line; every other key keeps its
    // default line.
    const IniSettings settings = LoadFrom(std::string(c.line) + "\r\n" + kDefaultFile.substr(15));
    EXPECT_EQ(settings.shoulder, c.shoulder) << c.line;
    EXPECT_TRUE(messages.empty()) << c.line;
  }
}

TEST_F(IniSettingsTest, BadWholeNumberShowsTwoMessagesAndEndsTheLoad) {
  const struct {
    const char* line;
    const char* rest;
  } cases[] = {
      {"shoulder@:@80 ", " "},
      {"shoulder=80", "shoulder=80"},
      {"xshoulder@:@5", "x5"},  // the key is removed, the x stays in front of the number
  };
  for (const auto& c : cases) {
    messages.clear();
    // The zFeed line after the bad one is not read, and nothing is appended.
    const std::string file = std::string(c.line) + "\r\nzFeed@:@50\r\n";
    const IniSettings settings = LoadFrom(file);
    EXPECT_EQ(messages, (std::vector<std::string>{"ini値が不正です。:1", c.rest})) << c.line;
    // The load stops at the bad line, so zFeed keeps its default 100 and the file is left
    // unchanged.
    EXPECT_EQ(settings.zFeed, 100) << c.line;
    EXPECT_EQ(ReadBytes(path), file) << c.line;
  }
}

TEST_F(IniSettingsTest, LaterLineOfAKeyWins) {
  const IniSettings settings = LoadFrom(kDefaultFile + "zFeed@:@70\r\n");
  EXPECT_EQ(settings.zFeed, 70);
}

// The appended order puts toolNameAfter before isOldFmtTl, unlike the default file.
TEST_F(IniSettingsTest, MissingKeysAreAppendedInTheirOrderWithDefaults) {
  const IniSettings settings = LoadFrom("maxData@:@500\r\n");
  EXPECT_EQ(settings.maxData, 500);
  EXPECT_EQ(ReadBytes(path),
            "maxData@:@500\r\nshoulder@:@80\r\nholderDia@:@200\r\nholderLen@:@25\r\nzFeed@:@100\r\n"
            "rFeed@:@10000\r\ntoolNameAfter@:@\r\nisOldFmtTl@:@0\r\n");
}

// A line end is added to the unterminated last line before the missing key goes after it, so
// isOldFmtTl still reads 1 on the next load.
TEST_F(IniSettingsTest, AppendedKeyNeverJoinsALastLineWithoutLineEnd) {
  LoadFrom(
      "shoulder@:@80\r\nholderDia@:@200\r\nholderLen@:@25\r\nzFeed@:@100\r\nrFeed@:@10000\r\n"
      "maxData@:@1000\r\nisOldFmtTl@:@1");
  EXPECT_EQ(ReadBytes(path),
            "shoulder@:@80\r\nholderDia@:@200\r\nholderLen@:@25\r\nzFeed@:@100\r\nrFeed@:@10000\r\n"
            "maxData@:@1000\r\nisOldFmtTl@:@1\r\ntoolNameAfter@:@\r\n");
  const IniSettings again = Make();
  EXPECT_EQ(again.isOldFmtTl, 1);
  EXPECT_TRUE(messages.empty());
}

// The second load checks that the first one appended nothing that changes the values.
TEST_F(IniSettingsTest, TemplateHoldingAnotherKeysNameStaysReadable) {
  // "@dSholderLength@" holds "holderLen": the template must not be taken for that key.
  Make();
  ASSERT_TRUE(SaveIniValue(path, "toolNameAfter", " @dDia@x@dSholderLength@ maxData"));
  for (int load = 0; load < 2; ++load) {
    const IniSettings settings = Make();
    EXPECT_EQ(settings.toolNameAfter, " @dDia@x@dSholderLength@ maxData");
    EXPECT_EQ(settings.holderLen, 25);
    EXPECT_EQ(settings.maxData, 1000);
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(IniSettingsTest, JapaneseTemplateIsStoredInCp932) {
  Make();
  ASSERT_TRUE(SaveIniValue(path, "toolNameAfter", " 超硬"));
  // The value must sit in the file in CP932 bytes, and the next load gives back the same UTF-8
  // text.
  EXPECT_NE(ReadBytes(path).find("toolNameAfter@:@ \x92\xB4\x8D\x64\r\n"), std::string::npos);
  EXPECT_EQ(Make().toolNameAfter, " 超硬");
}

TEST(SaveIniValue, ReplacesTheKeysLineAndDropsEmptyLines) {
  TemporaryFolder dir;
  const std::string path = dir.File("ini.txt");
  // The blank line disappears, and the rFeed line is replaced where it stood.
  WriteBytes(path, "a\r\n\r\nrFeed@:@10000\r\nb\r\n");
  EXPECT_TRUE(SaveIniValue(path, "rFeed", "5000"));
  EXPECT_EQ(ReadBytes(path), "a\r\nrFeed@:@5000\r\nb\r\n");
}

TEST(SaveIniValue, KeyLineWithLeadingBlankIsNotFoundSoTheAppendedLineWinsNextLoad) {
  TemporaryFolder dir;
  const std::string path = dir.File("ini.txt");
  WriteBytes(path, " rFeed@:@10000\r\n");
  EXPECT_TRUE(SaveIniValue(path, "rFeed", "5000"));
  // The line with a leading blank is not matched, so a new line is appended; being the later line,
  // it decides the loaded value. A null message callback is accepted here.
  EXPECT_EQ(ReadBytes(path), " rFeed@:@10000\r\nrFeed@:@5000\r\n");
  EXPECT_EQ(IniSettings(path, nullptr).rFeed, 5000);
}

TEST(SaveIniValue, LineEndsInsideTheValueAreRemoved) {
  TemporaryFolder dir;
  const std::string path = dir.File("ini.txt");
  EXPECT_TRUE(SaveIniValue(path, "toolNameAfter", "a\r\nb"));
  // CR and LF inside the value are removed so it stays on one line.
  EXPECT_EQ(ReadBytes(path), "toolNameAfter@:@ab\r\n");
}

TEST(SaveIniValue, UnwritableFileGivesFalse) {
  TemporaryFolder dir;
  // The parent folder does not exist, so the save cannot write.
  EXPECT_FALSE(SaveIniValue(dir.File("missing/ini.txt"), "rFeed", "5000"));
}

TEST(IniSettings, UncreatableFileKeepsTheDefaultsWithoutMessages) {
  TemporaryFolder dir;
  bool told = false;
  // The file cannot be created, yet the defaults hold and no message is shown.
  const IniSettings settings(dir.File("missing/ini.txt"), [&](const std::string&) { told = true; });
  EXPECT_EQ(settings.rFeed, 10000);
  EXPECT_FALSE(told);
}

TEST(SettingsPaths, SettingsLieBesideTheRunningProgram) {
  const std::filesystem::path folder = SettingsFolder();
  // The test program's own file lies in the settings folder, and both file paths are built inside
  // it.
  EXPECT_TRUE(std::filesystem::exists(folder / "browser_model_tests"));
  EXPECT_EQ(IniFilePath(), (folder / "ini.txt").string());
  EXPECT_EQ(BoostIniFilePath(), (folder / "bini.txt").string());
}

}  // namespace
}  // namespace browser
