/*
 * Checks FindResource against a linked static library's resources (ids 7 and 9 present, 8 absent)
 * and against a ResourceTable made on the stack, which overrides id 7 only while it exists.
 */
#include "platform/resources/Resources.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::resources {
namespace {

// Copies the span into a string, so bytes with an embedded NUL still compare whole in EXPECT_EQ.
std::string Text(ResourceBytes bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST(Resources, ALinkedStaticLibrarysResourcesAreFoundByIdWithTheirExactBytes) {
  EXPECT_EQ(Text(FindResource(7)), "seven\n");
  EXPECT_EQ(Text(FindResource(9)), std::string("nine bytes\0", 11)) << "bytes pass through unchanged";
}

TEST(Resources, AnIdNoBinaryCarriesIsEmpty) { EXPECT_TRUE(FindResource(8).empty()); }

TEST(Resources, TheTableLoadedLastWinsAndItsIdsGoWhenItIsUnloaded) {
  const unsigned char other[] = {'x'};
  {
    // Registered last, this table answers id 7 until its scope ends; destroying it unregisters it,
    // so id 7 falls back to the library's bytes.
    const ResourceTable later{{7, other}};
    EXPECT_EQ(Text(FindResource(7)), "x");
    EXPECT_EQ(Text(FindResource(9)), std::string("nine bytes\0", 11)) << "ids it lacks come from the others";
  }
  EXPECT_EQ(Text(FindResource(7)), "seven\n");
}

}  // namespace
}  // namespace platform::resources
