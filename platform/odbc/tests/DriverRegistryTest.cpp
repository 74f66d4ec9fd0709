/*
 * Checks that FindDriverLibrary resolves a driver name, with or without braces, to its library
 * file through an odbcinst.ini written to a temporary folder that ODBCSYSINI names. A driver is
 * expected to be found only when its Driver entry names an absolute file that exists or a bare
 * module name the system has. An absolute path is expected back exactly as written.
 */
#include "platform/odbc/DriverRegistry.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

using platform::odbc::FindDriverLibrary;

// The driver manager reads its driver list from ODBCSYSINI once per process;
// every test runs in a process of its own.
TEST(DriverRegistry, FindsTheLibraryOfARegisteredDriverOnlyWhenItsFileExists) {
  // mkdtemp replaces the X's in place, so afterwards pattern holds the created folder's name.
  char pattern[] = "/tmp/cindral-odbcinst-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::filesystem::path folder = pattern;
  const std::string library = (folder / "libdriver.so").string();
  std::ofstream(library) << "a library";
  std::ofstream(folder / "odbcinst.ini") << "[Cindral Absolute]\nDriver=" << library << "\n"
                                         << "[Cindral Gone]\nDriver=" << (folder / "gone.so").string() << "\n"
                                         << "[Cindral Module]\nDriver=psqlodbcw.so\n"
                                         << "[Cindral Unknown Module]\nDriver=libcindral-no-such-driver.so\n"
                                         << "[Cindral Without Library]\nDescription=none\n";
  setenv("ODBCSYSINI", folder.c_str(), 1);

  const struct {
    const char* name;
    bool found;
  } cases[] = {
      {"{Cindral Absolute}", true},
      {"Cindral Absolute", true},
      {"{Cindral Gone}", false},
      {"{Cindral Module}", true},
      {"{Cindral Unknown Module}", false},
      {"{Cindral Without Library}", false},
      {"{Not Registered}", false},
      {"{}", false},
      {"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FindDriverLibrary(c.name).has_value(), c.found) << c.name;
  }
  EXPECT_EQ(FindDriverLibrary("{Cindral Absolute}"), std::optional(library));
  // value_or turns a missing result into an empty path, so the comparison fails instead of
  // throwing.
  EXPECT_EQ(std::filesystem::path(FindDriverLibrary("{Cindral Module}").value_or("")).filename(),
            "psqlodbcw.so");
  std::filesystem::remove_all(folder);
}

}  // namespace
