#pragma once
// The window-placement text itself, without the profile or the screen:
//
//   flags(%d),showCmd(%d),ptMin(%d,%d),ptMax(%d,%d),rcNormal(%d,%d,%d,%d)

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumo::mfc {

// The ten numbers in the order the text holds them (the first is the show command, the
// second the flags; the rectangle left, right, top, bottom).
using PlacementNumbers = std::array<std::int32_t, 10>;

// Reads the ten numbers the way a scanf of the format does: blanks before a number are
// skipped, a sign is allowed, every literal must match, text after the last number is
// ignored. Nothing when a literal does not match or a number is missing or outside 32 bits.
std::optional<PlacementNumbers> ParsePlacementText(std::string_view text);

// The text of the ten numbers.
std::string FormatPlacementText(const PlacementNumbers& numbers);

}  // namespace lumo::mfc
