/*
 * Converts the ten window-placement numbers to their one-line text and back. Parsing checks the
 * same literals, in the same order, that formatting writes, so a parsed text formats back to a
 * text that parses to the same numbers.
 */
#include "lumo/foundation/PlacementText.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <limits>

namespace lumo::mfc {
namespace {

// The literal parts in front of the ten numbers.
constexpr std::array<std::string_view, 10> kLabels{"flags(", "),showCmd(",  "),ptMin(", ",", "),ptMax(",
                                                   ",",      "),rcNormal(", ",",        ",", ","};

}  // namespace

std::optional<PlacementNumbers> ParsePlacementText(std::string_view text) {
  PlacementNumbers numbers{};
  std::size_t at = 0;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (text.substr(at, kLabels[i].size()) != kLabels[i]) return std::nullopt;
    at += kLabels[i].size();
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    bool negative = false;
    // The sign is taken here because from_chars accepts '-' but not '+'. A second sign, as in
    // "--5", reaches from_chars as a negative magnitude and is rejected below.
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    std::int64_t magnitude = 0;
    // Parsing into 64 bits lets "-2147483648" be read as the magnitude 2147483648 and negated.
    // Values just past 32 bits are also read and then fail the range test.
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

std::string FormatPlacementText(const PlacementNumbers& n) {
  // Ten numbers of at most 11 chars ("-2147483648") plus 49 literal chars make 159 chars, so with
  // the NUL the text always fits.
  char text[160];
  std::snprintf(text, sizeof text, "flags(%d),showCmd(%d),ptMin(%d,%d),ptMax(%d,%d),rcNormal(%d,%d,%d,%d)",
                n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8], n[9]);
  return text;
}

}  // namespace lumo::mfc
