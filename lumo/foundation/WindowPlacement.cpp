/*
 * Keeps a window placement as one profile string, using PlacementText for the ten numbers. Reading
 * maps the numbers onto the fields in the profile's order. It then moves a normal rectangle that
 * lies wholly off the virtual screen to the origin. Writing lays the fields out in the same order,
 * so a read after a write gives back the same values unless the rectangle was moved.
 */
#include "lumo/foundation/WindowPlacement.h"

#include "lumo/foundation/PlacementText.h"
#include "platform/gui/Profile.h"

#include <wx/gdicmn.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace lumo::mfc {
namespace {

// `to - from` saturated to 32 bits.
std::int32_t Extent(std::int32_t from, std::int32_t to) {
  const std::int64_t extent = static_cast<std::int64_t>(to) - from;
  // For example, from -2147483648 to 2147483647 is 4294967295, which is clamped to 2147483647.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(extent, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// Moves a normal rectangle that does not meet the screen area to the origin, keeping its size.
void KeepOnScreen(platform::gui::PlacementRect& rect) {
  const wxSize screen = platform::gui::VirtualScreenSize();
  // Each axis compares the rectangle's span with 0 to the screen size. On a screen 1920 wide, left
  // 2000 and right 2400 give 2000 < 1920, which is false, so the rectangle moves to 0,0 and keeps
  // its width of 400.
  const bool meets = std::max(rect.left, 0) < std::min(rect.right, screen.x) &&
                     std::max(rect.top, 0) < std::min(rect.bottom, screen.y);
  if (meets) return;
  rect = {0, 0, Extent(rect.left, rect.right), Extent(rect.top, rect.bottom)};
}

}  // namespace

bool ReadWindowPlacement(const std::string& key, WindowPlacement& placement) {
  placement.length = sizeof(WindowPlacement);
  const std::string text = platform::gui::GetProfileString(kWindowPlacementSection, key, "");
  if (text.empty()) return false;
  const auto numbers = ParsePlacementText(text);
  if (!numbers) return false;
  const auto& n = *numbers;
  placement.showCmd = static_cast<std::uint32_t>(n[0]);
  placement.flags = static_cast<std::uint32_t>(n[1]);
  placement.ptMinPosition = {n[2], n[3]};
  placement.ptMaxPosition = {n[4], n[5]};
  // PlacementRect is left, top, right, bottom, so text positions 6, 7, 8, 9 fill fields 6, 8, 7,
  // 9.
  placement.rcNormalPosition = {n[6], n[8], n[7], n[9]};  // stored left, right, top, bottom
  KeepOnScreen(placement.rcNormalPosition);
  return true;
}

bool WriteWindowPlacement(const std::string& key, const WindowPlacement& placement) {
  const auto& r = placement.rcNormalPosition;
  // The fields are written in the order they are read: showCmd under the flags label, and the
  // rectangle as left, right, top, bottom.
  const std::string text = FormatPlacementText(
      {static_cast<std::int32_t>(placement.showCmd), static_cast<std::int32_t>(placement.flags),
       placement.ptMinPosition.x, placement.ptMinPosition.y, placement.ptMaxPosition.x,
       placement.ptMaxPosition.y, r.left, r.right, r.top, r.bottom});
  return platform::gui::WriteProfileString(kWindowPlacementSection, key, text);
}

}  // namespace lumo::mfc
