/*
 * Tests WriteWindowPlacement and ReadWindowPlacement, which keep a WindowPlacement as one text
 * entry in the WindowPlacement section of the profile. The text puts the show command's number
 * after "flags" and the flags after "showCmd", and gives rcNormal as left, right, top, bottom.
 * Reading accepts only that exact layout and swaps the values back. It moves a rectangle lying
 * wholly off the virtual screen to the origin, and it sets length to the record size even when it
 * refuses the text.
 */
#include "lumo/foundation/WindowPlacement.h"

#include "platform/gui/Profile.h"

#include <gtest/gtest.h>

namespace lumo::mfc {
namespace {

using platform::gui::GetProfileString;
using platform::gui::PlacementRect;
using platform::gui::VirtualScreenSize;
using platform::gui::WriteProfileString;

// Sets length to the record size and both points to -1,-1, so only the show command, flags and
// normal rectangle vary between tests.
WindowPlacement Placement(std::uint32_t showCmd, std::uint32_t flags, PlacementRect normal) {
  WindowPlacement placement{};
  placement.length = sizeof(WindowPlacement);
  placement.showCmd = showCmd;
  placement.flags = flags;
  placement.ptMinPosition = {-1, -1};
  placement.ptMaxPosition = {-1, -1};
  placement.rcNormalPosition = normal;
  return placement;
}

TEST(WindowPlacementText, IsStoredWithSwappedFirstNumbersAndLeftRightTopBottom) {
  // showCmd 1 and flags 0 come out as flags(1),showCmd(0), and the rectangle 10,20,410,320 as
  // 10,410,20,320.
  ASSERT_TRUE(WriteWindowPlacement("Dialog:102", Placement(1, 0, {10, 20, 410, 320})));
  EXPECT_EQ(GetProfileString("WindowPlacement", "Dialog:102", ""),
            "flags(1),showCmd(0),ptMin(-1,-1),ptMax(-1,-1),rcNormal(10,410,20,320)");
}

TEST(WindowPlacementText, EveryFieldRoundTripsAndLengthIsTheRecordSize) {
  WindowPlacement written = Placement(3, 2, {15, 25, 615, 425});
  // Large negative values must round-trip as signed numbers.
  written.ptMinPosition = {-32000, -32000};
  written.ptMaxPosition = {-8, -8};
  ASSERT_TRUE(WriteWindowPlacement("Dialog:ABOUTBOX", written));

  WindowPlacement read{};
  ASSERT_TRUE(ReadWindowPlacement("Dialog:ABOUTBOX", read));
  EXPECT_EQ(read, written);
  // 44 is sizeof(WindowPlacement), which Placement wrote into length; the whole-record equality
  // above shows the read side sets the same value.
  EXPECT_EQ(read.length, 44u);
}

TEST(WindowPlacementText, FirstNumberIsTheShowCommandAndSecondTheFlags) {
  WriteProfileString("WindowPlacement", "Dialog:7",
                     "flags(3),showCmd(2),ptMin(-1,-1),ptMax(-1,-1),rcNormal(1,2,3,4)");
  WindowPlacement read{};
  ASSERT_TRUE(ReadWindowPlacement("Dialog:7", read));
  EXPECT_EQ(read.showCmd, 3u);
  EXPECT_EQ(read.flags, 2u);
  // The text 1,2,3,4 is read as left 1, right 2, top 3, bottom 4.
  EXPECT_EQ(read.rcNormalPosition, (PlacementRect{1, 3, 2, 4}));
}

TEST(WindowPlacementText, RectangleWhollyOffTheVirtualScreenMovesToTheOriginKeepingItsSize) {
  // A rectangle with no pixel on the screen keeps its width and height and moves its top-left
  // corner to 0,0: -500,100,-100,400 is 400 by 300 wide and becomes 0,0,400,300. The right and
  // bottom edges are exclusive, so a rectangle touching the left edge is off the screen, while one
  // pixel in stays where it is.
  const wxSize screen = VirtualScreenSize();
  const struct {
    const char* where;
    PlacementRect stored;
    PlacementRect expected;
  } cases[] = {
      {"left of the screen", {-500, 100, -100, 400}, {0, 0, 400, 300}},
      {"above the screen", {100, -400, 500, -100}, {0, 0, 400, 300}},
      {"right of the screen", {screen.x, 10, screen.x + 300, 210}, {0, 0, 300, 200}},
      {"below the screen", {10, screen.y + 5, 310, screen.y + 205}, {0, 0, 300, 200}},
      {"touching the left edge", {-400, 100, 0, 400}, {0, 0, 400, 300}},
      {"one pixel in at the left", {-399, 100, 1, 400}, {-399, 100, 1, 400}},
      {"one pixel in at the top", {100, -299, 500, 1}, {100, -299, 500, 1}},
      {"one pixel in at the right",
       {screen.x - 1, 10, screen.x + 299, 210},
       {screen.x - 1, 10, screen.x + 299, 210}},
      {"on the screen", {10, 20, 410, 320}, {10, 20, 410, 320}},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(WriteWindowPlacement("Dialog:off", Placement(1, 0, c.stored))) << c.where;
    WindowPlacement read{};
    ASSERT_TRUE(ReadWindowPlacement("Dialog:off", read)) << c.where;
    EXPECT_EQ(read.rcNormalPosition, c.expected) << c.where;
  }
}

TEST(WindowPlacementText, OtherLayoutsAndMissingEntriesAreRefused) {
  // These are refused: an empty entry, a missing rectangle number, swapped labels, ptMax before
  // ptMin, spaces instead of commas, a number too large for 32 bits, and text of any other form.
  const char* texts[] = {
      "",
      "flags(1),showCmd(0),ptMin(-1,-1),ptMax(-1,-1),rcNormal(10,410,20)",
      "showCmd(0),flags(1),ptMin(-1,-1),ptMax(-1,-1),rcNormal(10,410,20,320)",
      "flags(1),showCmd(0),ptMax(-1,-1),ptMin(-1,-1),rcNormal(10,410,20,320)",
      "flags(1) showCmd(0) ptMin(-1,-1) ptMax(-1,-1) rcNormal(10,410,20,320)",
      "flags(1),showCmd(0),ptMin(-1,-1),ptMax(-1,-1),rcNormal(10,410,20,99999999999)",
      "garbage",
  };
  for (const char* text : texts) {
    WriteProfileString("WindowPlacement", "Dialog:bad", text);
    WindowPlacement read = Placement(9, 9, {1, 2, 3, 4});
    // length is zeroed so the check below shows that even a refused read sets it.
    read.length = 0;
    EXPECT_FALSE(ReadWindowPlacement("Dialog:bad", read)) << text;
    EXPECT_EQ(read.length, 44u) << text;
  }
  WindowPlacement read{};
  // An entry that was never written is refused the same way.
  EXPECT_FALSE(ReadWindowPlacement("Dialog:never-written", read));
  EXPECT_EQ(read.length, 44u);
}

}  // namespace
}  // namespace lumo::mfc
