/*
 * Tests the level functions against the test document: the count-then-fill protocol of
 * get_active_levels, that naming or hiding a level puts it in use, and that level numbers below
 * one are refused. Each test starts from ResetDocument, after which only level 1 is listed.
 */
#include "platform/mastercam/Levels.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/mastercam/Document.h"

namespace {

using platform::mastercam::CurrentDocument;
using platform::mastercam::ResetDocument;

// Asks for the count first by passing a null list, then fills a vector of that size; the resize
// keeps only as many entries as the second call reports.
std::vector<int> ActiveLevels() {
  int count = 0;
  get_active_levels(&count, nullptr);
  std::vector<int> levels(count);
  get_active_levels(&count, levels.data());
  levels.resize(count);
  return levels;
}

TEST(HostLevels, ListsEveryLevelInUseAfterGivingTheirCount) {
  ResetDocument();
  EXPECT_EQ(ActiveLevels(), (std::vector<int>{1}));
  EXPECT_TRUE(SetLevelName(200000, "B"));
  EXPECT_TRUE(set_level_visible(100000, false));
  EXPECT_EQ(ActiveLevels(), (std::vector<int>{1, 100000, 200000}));
  EXPECT_EQ(CurrentDocument().levels.at(200000).name, "B");
  EXPECT_FALSE(CurrentDocument().levels.at(100000).visible);
}

// Three levels are in use, but a count of 2 on entry lets only the two lowest be written, and the
// count stays 2.
TEST(HostLevels, FillNoMoreThanTheListHolds) {
  ResetDocument();
  SetLevelName(5, "a");
  SetLevelName(6, "b");
  int levels[2] = {0, 0};
  int count = 2;
  get_active_levels(&count, levels);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(levels[0], 1);
  EXPECT_EQ(levels[1], 5);
}

TEST(HostLevels, RefuseLevelNumbersBelowOne) {
  ResetDocument();
  EXPECT_FALSE(SetLevelName(0, "x"));
  EXPECT_FALSE(set_level_visible(-3, false));
  EXPECT_EQ(ActiveLevels(), (std::vector<int>{1}));
}

}  // namespace
