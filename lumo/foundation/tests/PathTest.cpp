/*
 * Tests Path's text operations: Append and Join with separators between the parts, cutting
 * trailing separators, and file name and title. The tests are table-driven, and each failing case
 * prints its input.
 */
#include "lumo/foundation/Path.h"

#include <gtest/gtest.h>

using lumo::filesystem::Path;

namespace {

struct AppendCase {
  const char* path;
  // Lets a case pass a null pointer to Append.
  const char* component;  // null: a null component
  const char* expected;
};

TEST(Path, AppendKeepsOneSeparatorBetweenParts) {
  // Trailing separators of the base collapse to one before the component: "C:/a//" plus "b" gives
  // "C:/a/b". An empty base gives "/b", a null or empty component leaves a single trailing
  // separator, and "/" plus "b" gives "/b".
  const AppendCase cases[] = {
      {"C:/a//", "b", "C:/a/b"}, {"", "b", "/b"},  {"C:/a", nullptr, "C:/a/"},
      {"C:/a/", "", "C:/a/"},    {"/", "b", "/b"},
  };
  for (const AppendCase& c : cases) {
    Path path(c.path);
    EXPECT_EQ(path.Append(c.component).Text(), c.expected)
        << c.path << " + " << (c.component ? c.component : "null");
  }
}

TEST(Path, JoinedEmptyPartVanishesAtTheNextJoinAndTheOriginalStays) {
  const Path base("C:/a");
  // Join returns a new path: "C:/a" joined with "" ends in one separator, and joining "x" to that
  // adds no second one.
  EXPECT_EQ(base.Join("").Join("x").Text(), "C:/a/x");
  EXPECT_EQ(base.Text(), "C:/a");
}

TEST(Path, RemoveTrailingBackslashCutsTheWholeRun) {
  // The whole trailing run is removed, so "///" becomes empty and a drive root loses its
  // separator.
  const std::pair<const char*, const char*> cases[] = {{"C:/", "C:"}, {"///", ""}, {"a/b", "a/b"}, {"", ""}};
  for (const auto& [text, expected] : cases) {
    Path path(text);
    path.RemoveTrailingBackslash();
    EXPECT_EQ(path.Text(), expected) << text;
  }
}

TEST(Path, FileNameAndTitle) {
  struct Case {
    const char* path;
    const char* name;
    const char* title;
  };
  // The title drops only the last extension, a name that starts with a dot keeps it, and a path
  // ending in a separator has an empty name and title.
  const Case cases[] = {
      {"C:/a/prog.exe", "prog.exe", "prog"},
      {"C:/a/archive.tar.gz", "archive.tar.gz", "archive.tar"},
      {"C:/a/.log", ".log", ".log"},
      {"C:/a/noext", "noext", "noext"},
      {"prog.exe", "prog.exe", "prog"},
      {"C:/a/", "", ""},
      {"/usr/bin/CindralChecker", "CindralChecker", "CindralChecker"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Path(c.path).GetFileName(), c.name) << c.path;
    EXPECT_EQ(Path(c.path).GetFileTitle(), c.title) << c.path;
  }
}

}  // namespace
