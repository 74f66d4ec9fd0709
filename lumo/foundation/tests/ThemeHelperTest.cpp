#include "lumo/foundation/ThemeHelper.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <memory>

using lumo::os::ThemeFont;
using lumo::os::ThemeHelper;
using lumo::os::ThemeHelperBase;

namespace {

// The programs that use the helper have the toolkit loaded all their life, and so has this
// process: unloaded with the helper's last reference, GDK would strand what it allocates as it
// loads. The helper's own load, reference count and unload are the same either way.
[[maybe_unused]] void* const toolkitKeptLoaded =
    dlopen(lumo::os::DefaultThemeLibrary, RTLD_NOW | RTLD_NODELETE);

TEST(ThemeHelper, WithoutTheLibraryOrItsEntryPointsEveryFontRequestFails) {
  const char* libraries[] = {"libcindral-no-such-theme.so.0", "libm.so.6"};
  for (const char* library : libraries) {
    ThemeHelper helper(library);
    EXPECT_FALSE(ThemeHelperBase::IsLoaded()) << library;
    EXPECT_FALSE(helper.OpenThemeData(nullptr, "TEXTSTYLE")) << library;
    EXPECT_FALSE(helper.HasThemeData()) << library;
    ThemeFont font;
    EXPECT_EQ(helper.GetThemeFont(font), 1) << library;
    EXPECT_EQ(helper.GetThemeSysFont(font), 1) << library;
    EXPECT_TRUE(font.faceName.empty()) << library;
  }
}

TEST(ThemeHelper, TheLastUserFreesTheLibraryAndALaterOneLoadsItAgain) {
  auto first = std::make_unique<ThemeHelper>();
  EXPECT_TRUE(ThemeHelperBase::IsLoaded());
  auto second = std::make_unique<ThemeHelperBase>();
  EXPECT_EQ(ThemeHelperBase::ReferenceCount(), 2);

  first.reset();
  EXPECT_TRUE(ThemeHelperBase::IsLoaded());
  second.reset();
  EXPECT_FALSE(ThemeHelperBase::IsLoaded());
  EXPECT_EQ(ThemeHelperBase::ReferenceCount(), 0);

  ThemeHelperBase later;
  EXPECT_TRUE(ThemeHelperBase::IsLoaded());
}

TEST(ThemeHelper, AFailedLoadIsTriedAgainByTheNextUser) {
  ThemeHelperBase absent("libcindral-no-such-theme.so.0");
  EXPECT_FALSE(ThemeHelperBase::IsLoaded());
  ThemeHelperBase present;
  EXPECT_TRUE(ThemeHelperBase::IsLoaded());
}

TEST(ThemeHelper, AnUnknownThemeClassOpensNothing) {
  ThemeHelper helper;
  ASSERT_TRUE(ThemeHelperBase::IsLoaded());
  EXPECT_FALSE(helper.OpenThemeData(nullptr, "BUTTON"));
  ThemeFont font;
  EXPECT_EQ(helper.GetThemeFont(font), 1);
}

}  // namespace
