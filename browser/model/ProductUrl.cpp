/*
 * Picks the address behind the product-information button and checks it before it is opened.
 * ProductUrl prefers the tool's own URL over its maker's; IsWebAddress checks for a web scheme.
 */
#include "browser/model/ProductUrl.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace browser {

std::string ProductUrl(const ToolListItem& row) {
  return row.tool.URL.empty() ? row.maker.URL_JP : row.tool.URL;
}

namespace {
bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
  // The size test comes first, so std::equal never reads past the end of `text`.
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           // Bytes above 0x7F (CP932 or UTF-8) are negative as char, and std::tolower needs them
           // as unsigned char.
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}
}  // namespace

bool IsWebAddress(const std::string& address) {
  return StartsWithNoCase(address, "http://") || StartsWithNoCase(address, "https://");
}

}  // namespace browser
