#include "lumo/foundation/WindowPlacement.h"

#include "platform/gui/Profile.h"

#include <wx/gdicmn.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string_view>

namespace lumo::mfc {
namespace {

constexpr std::size_t kNumbers = 10;
// The literal parts around the ten numbers.
constexpr std::array<std::string_view, kNumbers> kLabels{"flags(", "),showCmd(",  "),ptMin(", ",", "),ptMax(",
                                                         ",",      "),rcNormal(", ",",        ",", ","};

// Reads the ten numbers the way a scanf of the format does: whitespace before a number is
// skipped, a sign is allowed, every literal must match; text after the last number is ignored.
// A number outside 32 bits counts as not converted.
std::optional<std::array<std::int32_t, kNumbers>> ParsePlacementText(std::string_view text) {
  std::array<std::int32_t, kNumbers> numbers{};
  std::size_t at = 0;
  for (std::size_t i = 0; i < kNumbers; ++i) {
    if (text.substr(at, kLabels[i].size()) != kLabels[i]) return std::nullopt;
    at += kLabels[i].size();
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    std::int64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), magnitude);
    if (error != std::errc() || magnitude < 0) return std::nullopt;
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
      return std::nullopt;
    numbers[i] = static_cast<std::int32_t>(value);
    at = static_cast<std::size_t>(end - text.data());
  }
  return numbers;
}

// `to - from` saturated to 32 bits.
std::int32_t Extent(std::int32_t from, std::int32_t to) {
  const std::int64_t extent = static_cast<std::int64_t>(to) - from;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(extent, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// Moves a normal rectangle that does not meet the screen area to the origin, keeping its size.
void KeepOnScreen(platform::gui::PlacementRect& rect) {
  const wxSize screen = platform::gui::VirtualScreenSize();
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
  placement.rcNormalPosition = {n[6], n[8], n[7], n[9]};  // stored left, right, top, bottom
  KeepOnScreen(placement.rcNormalPosition);
  return true;
}

bool WriteWindowPlacement(const std::string& key, const WindowPlacement& placement) {
  const auto& r = placement.rcNormalPosition;
  char text[160];
  std::snprintf(text, sizeof text, "flags(%d),showCmd(%d),ptMin(%d,%d),ptMax(%d,%d),rcNormal(%d,%d,%d,%d)",
                static_cast<int>(placement.showCmd), static_cast<int>(placement.flags),
                placement.ptMinPosition.x, placement.ptMinPosition.y, placement.ptMaxPosition.x,
                placement.ptMaxPosition.y, r.left, r.right, r.top, r.bottom);
  return platform::gui::WriteProfileString(kWindowPlacementSection, key, text);
}

}  // namespace lumo::mfc
