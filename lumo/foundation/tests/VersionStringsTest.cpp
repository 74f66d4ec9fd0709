/*
 * Tests the reading of version strings from built binaries. IsJapaneseUserInterface decides from
 * the locale variables, ReadVersionStrings reads the block for that language or a named block, and
 * ReadVersionBlocks lists the block names in a file. The fixture sets or unsets LANGUAGE, LC_ALL,
 * LC_MESSAGES and LANG through one ScopedEnvironment per test.
 */
#include "lumo/foundation/VersionStrings.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/testing/ScopedEnvironment.h"
#include "platform/testing/TemporaryFolder.h"

using lumo::filesystem::Path;
using lumo::os::ReadVersionStrings;
using lumo::os::VersionStrings;

using platform::testing::ScopedEnvironment;
using platform::testing::TemporaryFolder;

namespace {

// Sets the locale variables that say the user's interface language.
class UserInterfaceLanguage : public ::testing::Test {
 protected:
  // Values for LANGUAGE, LC_ALL, LC_MESSAGES and LANG; null unsets.
  void Use(const char* language, const char* all, const char* messages, const char* lang) {
    // All four are set on every call, so values from the previous case cannot carry over into the
    // next.
    environment.Set("LANGUAGE", language);
    environment.Set("LC_ALL", all);
    environment.Set("LC_MESSAGES", messages);
    environment.Set("LANG", lang);
  }
  void UseLang(const char* lang) { Use(nullptr, nullptr, nullptr, lang); }

 private:
  ScopedEnvironment environment;
};

// The /proc/self/exe link gives the test binary's own path, and that binary carries the version
// strings these tests expect.
Path ThisProgram() { return Path(std::filesystem::read_symlink("/proc/self/exe").string()); }

TEST_F(UserInterfaceLanguage, JapaneseIsFoundWhereGettextWouldLook) {
  struct Case {
    const char* language;
    const char* all;
    const char* messages;
    const char* lang;
    bool japanese;
  };
  // The cases follow gettext's order. LANGUAGE counts by its first entry ("ja:en" is Japanese,
  // "en:ja" is not), but it is ignored when the locale is C. LC_ALL=C overrides a Japanese LANG,
  // and LC_MESSAGES comes before LANG. "jam_JM" is not Japanese, because the language code must be
  // "ja", not merely start with it.
  const Case cases[] = {
      {nullptr, nullptr, nullptr, "ja_JP.UTF-8", true},
      {nullptr, nullptr, nullptr, "ja", true},
      {nullptr, nullptr, nullptr, "en_US.UTF-8", false},
      {nullptr, nullptr, nullptr, "jam_JM", false},
      {nullptr, nullptr, nullptr, nullptr, false},
      {nullptr, "C", nullptr, "ja_JP.UTF-8", false},
      {nullptr, nullptr, "ja_JP.eucJP", "en_US.UTF-8", true},
      {"ja:en", nullptr, nullptr, "en_US.UTF-8", true},
      {"en:ja", nullptr, nullptr, "ja_JP.UTF-8", false},
      {"ja", nullptr, nullptr, "C", false},
  };
  for (const Case& c : cases) {
    Use(c.language, c.all, c.messages, c.lang);
    EXPECT_EQ(lumo::os::IsJapaneseUserInterface(), c.japanese)
        << (c.language ? c.language : "-") << " " << (c.all ? c.all : "-") << " "
        << (c.messages ? c.messages : "-") << " " << (c.lang ? c.lang : "-");
  }
}

TEST_F(UserInterfaceLanguage, ABuiltBinaryGivesTheBlockOfTheInterfaceLanguage) {
  UseLang("ja_JP.UTF-8");
  // Only FileDescription differs between the languages; InternalName and ProductName are the same
  // in both blocks.
  const VersionStrings japanese = {{"FileDescription", "基盤のテスト"},
                                   {"InternalName", "lumo_foundation_tests"},
                                   {"ProductName", "Lumo"}};
  EXPECT_EQ(ReadVersionStrings(ThisProgram()), japanese);

  UseLang("en_US.UTF-8");
  const VersionStrings english = {{"FileDescription", "Foundation tests"},
                                  {"InternalName", "lumo_foundation_tests"},
                                  {"ProductName", "Lumo"}};
  EXPECT_EQ(ReadVersionStrings(ThisProgram()), english);
}

TEST_F(UserInterfaceLanguage, AJapaneseOnlyBinaryHasNoStringsForAnotherLanguage) {
  UseLang("ja_JP.UTF-8");
  // The module has a Japanese block only.
  EXPECT_EQ(ReadVersionStrings(Path(JAPANESE_ONLY_MODULE)), (VersionStrings{{"ProductName", "日本語だけ"}}));
  UseLang("C");
  // For a non-Japanese interface there is no fallback to another language's block, so the map is
  // empty.
  EXPECT_TRUE(ReadVersionStrings(Path(JAPANESE_ONLY_MODULE)).empty());
}

TEST_F(UserInterfaceLanguage, AFileWithoutVersionStringsGivesAnEmptyMap) {
  UseLang("ja_JP.UTF-8");
  const TemporaryFolder temporary;
  const std::filesystem::path& folder = temporary.Path();
  // Text that looks like a version entry but is not a binary.
  std::ofstream(folder / "text.txt") << "FileDescription=nothing here\n";
  // The first kilobyte of a real binary: a valid header whose sections lie beyond the end.
  std::filesystem::copy_file(ThisProgram().Text(), folder / "whole");
  // Cutting the copy to its first kilobyte checks that reading stops at the file's end instead of
  // following offsets beyond it.
  std::filesystem::resize_file(folder / "whole", 1024);

  // A binary without version strings, plain text, a truncated binary, a missing file, a folder and
  // an empty path must all give an empty map.
  const std::string files[] = {"/bin/sh",
                               (folder / "text.txt").string(),
                               (folder / "whole").string(),
                               (folder / "missing").string(),
                               folder.string(),
                               ""};
  for (const std::string& file : files) {
    EXPECT_TRUE(ReadVersionStrings(Path(file)).empty()) << file;
  }
}

TEST(VersionBlocks, AreListedInFileOrderAndReadByNameWhateverTheInterfaceLanguage) {
  using lumo::os::ReadVersionBlocks;
  // Block names come in the order they appear in the file, and this test sets no locale, since
  // naming a block bypasses the interface language.
  EXPECT_EQ(ReadVersionBlocks(ThisProgram()), (std::vector<std::string>{"041104b0", "040904b0"}));
  EXPECT_EQ(ReadVersionBlocks(Path(JAPANESE_ONLY_MODULE)), (std::vector<std::string>{"041104b0"}));
  EXPECT_TRUE(ReadVersionBlocks(Path("/bin/sh")).empty());
  EXPECT_EQ(ReadVersionStrings(ThisProgram(), "040904b0").at("FileDescription"), "Foundation tests");
  // A block the file does not contain gives an empty map.
  EXPECT_TRUE(ReadVersionStrings(Path(JAPANESE_ONLY_MODULE), "040904b0").empty());
}

}  // namespace
